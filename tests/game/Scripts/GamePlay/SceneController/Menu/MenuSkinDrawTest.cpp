// The menu scene over the packed skin, as the renderer receives it on the 540 x 960 window: every template
// finds its sprites, the tabs show their icons, the one top bar keeps its margins and order, a popup with
// the currencies covers it with its own, and a toast is a box with its text inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Menu/MenuChromeBuilder.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "host/assets/Resources.h"
#include "host/core/GameObject.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/GamePlay/SceneController/Menu/MenuSceneOpen.h"
#include "tests/support/BuildTree.h"
#include "tests/support/Contrast.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Audio/Scripts/AudioDataManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"
#include "ui-framework/UI/Scripts/UITab/UITabButton.h"

namespace velmo {
namespace {

using tarn::ui::UISkin;

// Opens the menu scene on a 540 x 960 screen with the packed assets as resource root, then checks
// the draw list that the frame renderer builds from it. The helpers look for the draw command
// whose source is a given component and hand back its rectangle or its place in the list, so the
// tests compare what reaches the renderer and not what the components say about themselves.
// Resolution and root are set before the scene is opened, so building, loading and layout already
// run with them. Tests that start an animation or a popup step 40 frames before they measure.
class MenuSkinDrawTest : public host::testing::EngineTest {
protected:
    MenuSkinDrawTest() {
        host::Screen::SetResolution(540, 960);
        host::Resources::Current().SetRoot(host::testing::StreamingAssetsDir());
        kept = testing::OpenMenuScene(*engine);
        menu = UISceneMenu::Instance();
    }
    // The menu's music reads the packed sound table, which is kept for the process: the tests after this
    // one run on engines without those clips.
    ~MenuSkinDrawTest() override { tarn::audio::AudioDataManager::ResetCache(); }

    const host::DrawList& List() { return engine->Service<host::FrameRenderer>().Build(); }
    // Finds the first command drawn for this source, or null when the component draws nothing. The
    // pointer leads into the list that List() returned, so read it before the list is built again.
    const host::DrawCommand* Drawn(const host::Object* source) {
        for (const host::DrawCommand& cmd : List().commands)
            if (cmd.source.Get() == source) return &cmd;
        return nullptr;
    }
    // Place of the component's first command in the list, or -1 if it draws nothing. Commands are
    // drawn in list order, so a higher index lies on top.
    int IndexOf(const host::Object* source) {
        const host::DrawList& list = List();
        for (std::size_t i = 0; i < list.commands.size(); ++i)
            if (list.commands[i].source.Get() == source) return static_cast<int>(i);
        return -1;
    }
    // Returns the rectangle by value, so two results can be held side by side although each call
    // builds the list anew. A null or undrawn component gives a default Rect.
    host::Rect RectOf(const host::Component* graphic) {
        const host::DrawCommand* cmd = graphic ? Drawn(graphic) : nullptr;
        return cmd ? cmd->ScreenRect() : host::Rect();
    }
    // A null image and an image without a sprite both give the empty string, which lets a test
    // expect "no sprite" as "".
    static std::string SpriteOf(const host::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }

    StartupObjects::Objects kept;
    UISceneMenu* menu = nullptr;
};

TEST_F(MenuSkinDrawTest, EveryRegisteredTemplateNamesOnlySpritesTheSkinHas) {
    host::GameObject* shelf = host::DefaultControls::CreateUIObject("Shelf");
    shelf->SetActive(false);  // built, never woken
    // The shelf is already switched off here, so each template is created below an inactive
    // parent. Creating it is enough to make its builder ask the skin for sprites.
    for (const std::string& name : engine->templates().Names()) engine->templates().Instantiate(name, shelf->transform());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(UISkin::Current().MissingNames().empty()) << UISkin::Current().MissingNames().front();
}

TEST_F(MenuSkinDrawTest, TheTabsShowTheirDrawnIconsAndTheTopBarKeepsItsMarginsAndOrder) {
    for (const BottomMenuUI::TabAndViewLink& link : menu->BottomMenu()->Linkers()) {
        std::string expected = "tab_" + link.view;
        // A view named "Room" gives "tab_room". The character is taken as unsigned because tolower
        // is undefined for negative values other than EOF.
        std::transform(expected.begin(), expected.end(), expected.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto* icon = link.tab->transform()->Find("Icon")->GetComponent<host::Image>();
        EXPECT_EQ(SpriteOf(icon), expected);
    }
    const UIMoney* money = menu->TopBar()->GetComponentInChildren<UIMoney>();
    ASSERT_TRUE(money);
    // Listed in the order expected from left to right; the loop below compares each pill with the
    // one before it.
    const host::RectTransform* pills[] = {money->RectTranEnergy(), money->RectTranCoin(), money->RectTranGem(),
                                          money->RectTranVoucher()};
    float lastX = -1;
    for (const host::RectTransform* pill : pills) {
        const host::Rect r = RectOf(pill->GetComponent<host::Image>());
        EXPECT_GT(r.xMin(), lastX) << pill->gameObject()->name() << ": energy, coins, gems, vouchers";
        lastX = r.xMin();
        // Screen y grows upwards, so the top margin of 24 means that no pill may reach above 936;
        // half a pixel is allowed for rounding.
        EXPECT_LE(r.yMax(), 960 - 24 + 0.5f);
        const auto* icon = pill->Find("Icon")->GetComponent<host::Image>();
        // The left margin is measured at the icon and the right one at the pill itself: nothing
        // before 23.5 and nothing after 516.5.
        EXPECT_GE(RectOf(icon).xMin(), 24 - 0.5f) << pill->gameObject()->name();
        EXPECT_LE(r.xMax(), 540 - 24 + 0.5f) << pill->gameObject()->name();
    }
}

TEST_F(MenuSkinDrawTest, APopupWithTheCurrenciesCoversTheMenusBarWithItsOwnAboveItsBackdrop) {
    auto param = std::make_shared<UIRewardDlg::Param>();
    param->Type = UIRewardDlg::ViewType::Preview;
    param->ListItems = {QLXItem("1", 500)};
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), param);
    testing::SettleFrames(*engine, 40);
    auto* popup = dynamic_cast<UIRewardDlg*>(tarn::ui::UIManager::Instance()->GetPopup("Reward"));
    ASSERT_TRUE(popup);
    const UIMoney* own = popup->Bound().money.Get();
    ASSERT_TRUE(own);
    // The popup's band is the image on the parent of its currency row, while the menu keeps its
    // band in a child called "Background".
    const auto* band = own->transform()->parent()->GetComponent<host::Image>();
    const auto* menuBand = menu->TopBar()->transform()->Find("Background")->GetComponent<host::Image>();
    const host::Rect popupBand = RectOf(band), screenBand = RectOf(menuBand);
    EXPECT_NEAR(popupBand.yMin(), screenBand.yMin(), 0.5f);
    EXPECT_NEAR(popupBand.yMax(), screenBand.yMax(), 0.5f);
    EXPECT_NEAR(popupBand.width, screenBand.width, 0.5f);
    EXPECT_GT(IndexOf(band), IndexOf(menuBand)) << "drawn over the screen's own bar and its backdrop";
    const UIMoney* menuMoney = menu->TopBar()->GetComponentInChildren<UIMoney>();
    // Pointers to the accessors let one loop call the same getter on both bars, so energy is
    // compared with energy and coins with coins.
    for (auto of : {&UIMoney::RectTranEnergy, &UIMoney::RectTranCoin, &UIMoney::RectTranGem, &UIMoney::RectTranVoucher}) {
        const host::Rect a = RectOf((own->*of)()->GetComponent<host::Image>());
        const host::Rect b = RectOf((menuMoney->*of)()->GetComponent<host::Image>());
        EXPECT_NEAR(a.xMin(), b.xMin(), 0.5f) << "each counter exactly over its twin";
        EXPECT_NEAR(a.yMin(), b.yMin(), 0.5f);
    }
}

TEST_F(MenuSkinDrawTest, AnAlertIsASkinnedBoxWithItsTextInsideAndReadable) {
    tarn::ui::UIManager::ShowAlertMessage("Not enough Gems.", tarn::ui::AlertType::Error);
    tarn::ui::UIManager::ShowAlertMessage("Success!", tarn::ui::AlertType::Normal);
    // Forty frames of 1/60 s are about 0.67 s, enough for the second alert to appear while the
    // first is still up.
    testing::SettleFrames(*engine, 40);  // the second follows half a second later
    int boxes = 0;
    const host::DrawList& list = List();
    for (const host::DrawCommand& box : list.commands) {
        // Only the image on the alert item's own object counts as a box; other images and texts in
        // the list are passed over.
        const auto* image = dynamic_cast<const host::Image*>(box.source.Get());
        if (!image || !image->GetComponent<tarn::ui::UIAlertItem>()) continue;
        ++boxes;
        EXPECT_EQ(SpriteOf(image), "alert");
        for (const host::Text* line : image->gameObject()->GetComponentsInChildren<host::Text>()) {
            const host::Rect text = RectOf(line), frame = box.ScreenRect();
            EXPECT_TRUE(text.xMin() >= frame.xMin() && text.xMax() <= frame.xMax() && text.yMin() >= frame.yMin() &&
                        text.yMax() <= frame.yMax())
                << "the text inside its box";
            // The contrast is worked out from the text colour and the panel colour constant, not
            // from drawn pixels.
            EXPECT_GE(host::testing::ContrastRatio(line->color(), SceneLook::kPanel), 4.5);
        }
    }
    // Without this count the test would also pass if no alert had been drawn and the loop had
    // checked nothing.
    EXPECT_EQ(boxes, 2);
}

// Templates often write a role's colour as its hex code; it must still get the role's face, and a colour
// outside the roles keeps its plain fill.
TEST_F(MenuSkinDrawTest, AButtonInARoleColourWrittenInHexWearsThatRolesFace) {
    host::GameObject* shelf = host::DefaultControls::CreateUIObject("Shelf");
    // Each channel is a hex byte divided by 255, so 0x5D (93) becomes about 0.365. The last row is
    // a colour outside the roles and expects no sprite.
    const struct {
        host::Color color;
        std::string sprite;
    } cases[] = {
        {{0x5D / 255.0f, 0xBB / 255.0f, 0x63 / 255.0f, 1}, "button_primary"},
        {{0x5B / 255.0f, 0x9B / 255.0f, 0xD5 / 255.0f, 1}, "button_secondary"},
        {{0xE5 / 255.0f, 0x60 / 255.0f, 0x4F / 255.0f, 1}, "button_warning"},
        {SceneLook::kBorder, ""},
    };
    for (const auto& c : cases) {
        host::Button* button = SceneLook::Button("Button", "", shelf->transform(), c.color, 22);
        EXPECT_EQ(SpriteOf(button->GetComponent<host::Image>()), c.sprite) << c.sprite;
    }
}

}  // namespace
}  // namespace velmo
