// The pieces the menu's cards share: the palette lookup, the reward box and the progress meter.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Effect/UIPunchScaleEffect.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuColor.h"
#include "game/Scripts/UI/MainMenu/UIProcessMeter.h"
#include "game/Scripts/UI/MainMenu/UIRewardBox.h"
#include "host/assets/Sprite.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"

namespace velmo {
namespace {

TEST(UIMainMenuColor, FindTakesTheFirstPaletteOfTheTypeOrNone) {
    // Entries 1 and 2 are both Cyan, so the lookup has to stop at the first. The checks compare
    // addresses: Find returns a pointer into the caller's vector, good only while that vector is
    // unchanged, and null for a missing type or an empty list.
    std::vector<UIMainMenuColor> palettes(3);
    palettes[0].ColorType = MainColorType::Grey;
    palettes[1].ColorType = MainColorType::Cyan;
    palettes[1].MainBgColor = {0, 1, 1, 1};
    palettes[2].ColorType = MainColorType::Cyan;
    EXPECT_EQ(UIMainMenuColor::Find(palettes, MainColorType::Cyan), &palettes[1]);
    EXPECT_EQ(UIMainMenuColor::Find(palettes, MainColorType::Grey), &palettes[0]);
    EXPECT_EQ(UIMainMenuColor::Find(palettes, MainColorType::Pink), nullptr);
    EXPECT_EQ(UIMainMenuColor::Find({}, MainColorType::Grey), nullptr);

    // A palette nobody filled in is Grey, has no title sprite, and is white except for the first
    // pattern colour, which is opaque black.
    const UIMainMenuColor fresh;
    EXPECT_EQ(fresh.ColorType, MainColorType::Grey);
    EXPECT_FALSE(fresh.SprTitleBg);
    EXPECT_EQ(fresh.PatternFgColor_0, (host::Color{0, 0, 0, 1}));
    for (host::Color c : {fresh.MainBgColor, fresh.MainOutlineColor, fresh.ItemOutlineColor, fresh.PatternFgColor_1})
        EXPECT_EQ(c, (host::Color{1, 1, 1, 1}));
}

struct PercentCase {
    float ratio;
    const char* text;
};

TEST(UIProcessMeter, PercentTextFloorsTheRatioAsThePlayerCountsRooms) {
    // Two thirds gives 66, not 67, and 0.999 stays at 99. The float 0.29 lies just below its
    // decimal value: times 100 in double precision it is about 28.9999992 and would floor to 28,
    // while the float product rounds to 29, the text wanted here.
    for (const PercentCase& c : {PercentCase{0.0f, "0%"}, PercentCase{1.0f / 3, "33%"}, PercentCase{2.0f / 3, "66%"},
                                 PercentCase{29.0f / 100, "29%"}, PercentCase{0.999f, "99%"}, PercentCase{1.0f, "100%"}})
        EXPECT_EQ(UIProcessMeter::PercentText(c.ratio), c.text) << c.ratio;
}

class CardWidgets : public host::testing::EngineTest {
protected:
    CardWidgets() {
        host::Debug::SetFilter(host::LogType::Log);
        audio = host::GameObject::Create("Audio")->AddComponent<tarn::audio::AudioManager>();
        host::GameObject* holder = host::DefaultControls::CreateUIObject("RewardBox");
        ready = host::DefaultControls::CreateUIObject("Ready", holder->transform());
        open = host::DefaultControls::CreateUIObject("Open", holder->transform());
        button = host::DefaultControls::CreateButton("Box", holder->transform());
        punch = button->gameObject()->AddComponent<UIPunchScaleEffect>();
        box = holder->AddComponent<UIRewardBox>();
        box->SetWidgets({button->GetComponent<host::Image>(), button, punch, ready, open});
        box->_sprIconBox = closedSprite;
        box->_sprIconBoxOpened = openSprite;
        // Press reaches the box through this subscription. Tests that call OnRewardBoxClick
        // directly bypass the button and its interactable state.
        button->onClick().Subscribe([this] { box->OnRewardBoxClick(); });
        // Gives the new objects one frame before a test looks at them.
        Frame();
    }
    // The sounds asked for since the last call (no audio data here: each shows as its missing line).
    std::vector<std::string> Sounds() {
        std::vector<std::string> sounds;
        // Cuts the ten characters of the prefix and the ten that follow the name: a line of 23
        // characters leaves the three of Tap.
        for (const std::string& line : log->Texts())
            if (line.rfind("Sound name", 0) == 0) sounds.push_back(line.substr(10, line.size() - 10 - 10));
        // Clearing makes the next call return only newer sounds, but it also drops all other log
        // lines.
        log->Clear();
        return sounds;
    }

    tarn::audio::AudioManager* audio = nullptr;
    host::GameObject* ready = nullptr;
    host::GameObject* open = nullptr;
    host::Button* button = nullptr;
    UIPunchScaleEffect* punch = nullptr;
    UIRewardBox* box = nullptr;
    static std::unique_ptr<host::Sprite> MakeSprite(const char* name) {
        return std::make_unique<host::Sprite>(name, nullptr, host::Sprite::Settings{});
    }
    // These own the sprites, and the two references below are initialised from them, so they must
    // stay declared first: members are initialised in declaration order.
    std::unique_ptr<host::Sprite> closed = MakeSprite("closed");
    std::unique_ptr<host::Sprite> opened = MakeSprite("opened");
    host::Ref<host::Sprite> closedSprite{closed.get()};
    host::Ref<host::Sprite> openSprite{opened.get()};
};

TEST_F(CardWidgets, TheBoxStartsWithEveryEffectOff) {
    EXPECT_FALSE(punch->enabled());
    EXPECT_FALSE(ready->activeSelf());
    EXPECT_FALSE(open->activeSelf());
}

struct BoxCase {
    UIRewardBox::State state;
    bool canClickOnOpened;
    // Stands for the ready mark as well, which is expected to be on exactly when the punch effect
    // is.
    bool punching;
    bool interactable;
};

TEST_F(CardWidgets, SetupShowsEachStateAndClearsWhatTheLastOneLeft) {
    // The rows run on one box, so each also checks the change from the row before. The fifth
    // switches the button off, and the sixth, with the same flag, must switch it on again.
    const BoxCase cases[] = {{UIRewardBox::State::ReadyToOpen, true, true, true},
                             {UIRewardBox::State::Preview, true, false, true},
                             {UIRewardBox::State::Opened, true, false, true},
                             {UIRewardBox::State::ReadyToOpen, false, true, true},
                             {UIRewardBox::State::Opened, false, false, false},
                             {UIRewardBox::State::Preview, false, false, true}};
    for (const BoxCase& c : cases) {
        box->CanClickOnOpened = c.canClickOnOpened;
        // Starts an effect of five seconds that Setup has to end; left running, it would fail the
        // check on the open object.
        box->ShowOpenEffect(5);
        box->Setup(c.state, {});
        const int at = static_cast<int>(c.state);
        EXPECT_EQ(box->state(), c.state);
        EXPECT_EQ(punch->enabled(), c.punching) << at;
        EXPECT_EQ(ready->activeSelf(), c.punching) << at;
        EXPECT_FALSE(open->activeSelf()) << at;
        EXPECT_EQ(button->interactable(), c.interactable) << at;
        EXPECT_EQ(box->image()->sprite(), c.state == UIRewardBox::State::Opened ? opened.get() : closed.get()) << at;
    }
}

TEST_F(CardWidgets, AClickRunsTheActionThenSoundsTheStateTheActionLeft) {
    int runs = 0;
    // This action leaves the box ready to open, so the click gets the celebration sound.
    box->Setup(UIRewardBox::State::ReadyToOpen, [&] { ++runs; });
    box->OnRewardBoxClick();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Congratulation"});
    // A claim sets the box up again as opened: the tap then sounds as a preview.
    box->Setup(UIRewardBox::State::ReadyToOpen, [&] {
        ++runs;
        // Replaces the stored action while that action is still running, which the box has to
        // survive. The state is Opened when the sound is chosen, hence Tap instead of
        // Congratulation.
        box->Setup(UIRewardBox::State::Opened, {});
    });
    box->OnRewardBoxClick();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Tap"});
    // An empty action is allowed: the click still makes its sound.
    box->Setup(UIRewardBox::State::Preview, {});
    box->OnRewardBoxClick();
    box->Setup(UIRewardBox::State::Opened, {});
    box->OnRewardBoxClick();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Tap", "Tap"}));
    // One run from each of the two ready setups; the later clicks had no action to run.
    EXPECT_EQ(runs, 2);
}

TEST_F(CardWidgets, AnOpenedBoxThatMayNotBeClickedIgnoresTaps) {
    int runs = 0;
    box->CanClickOnOpened = false;
    box->Setup(UIRewardBox::State::Opened, [&] { ++runs; });
    // Goes through the button rather than the handler, because it is the button being not
    // interactable that stops the tap.
    button->Press();
    EXPECT_EQ(runs, 0);
}

TEST_F(CardWidgets, TheOpenEffectShowsForItsSeconds) {
    box->ShowOpenEffect(1.0f);
    EXPECT_TRUE(open->activeSelf());
    // Thirty frames fall within the one second; the forty after them pass its end.
    Frames(30);
    EXPECT_TRUE(open->activeSelf());
    Frames(40);
    EXPECT_FALSE(open->activeSelf());
}

TEST_F(CardWidgets, AMeterWithoutOneOfItsWidgetsStillSetsTheOther) {
    host::Image* fill = host::DefaultControls::CreateImage("Fill");
    host::Text* text = host::DefaultControls::CreateText("Text");
    auto* fillOnly = fill->gameObject()->AddComponent<UIProcessMeter>();
    // Each meter gets null for one widget, and Setup must skip that one and still fill in the
    // other.
    fillOnly->SetWidgets(fill, nullptr);
    fillOnly->Setup(0.5f, "50%");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    auto* textOnly = text->gameObject()->AddComponent<UIProcessMeter>();
    textOnly->SetWidgets(nullptr, text);
    textOnly->Setup(0.25f, "25%");
    EXPECT_EQ(text->text(), "25%");
}

}  // namespace
}  // namespace velmo
