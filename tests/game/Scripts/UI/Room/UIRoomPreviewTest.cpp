/*
 * Drives the room picture, the room card and the in-room preview panel against engine objects
 * built in code. The picture and card tests write small atlas bundles, call the set-up methods,
 * let frames pass so that loads can finish, then read the sprite, material effect, scale and
 * colours off the same Image. The panel tests open a room scene whose mode set-ups never complete,
 * which keeps its parameter available while the panel is initialised, shown and hidden. What the
 * panel reports is read from the recorded publisher events, so those tests begin with the glue
 * started.
 */
#include "game/Scripts/UI/Room/UIRoomPreview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/Wonder/ConfigWonderRecord.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "game/Scripts/UI/Room/UIRoomPreviewItem.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/IWonderModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace velmo {
namespace {

using Material = host::Material;

// Room pictures: 101000 has its picture, 102000 an atlas without it, 103000 loads late.
class RoomPictures : public testing::AtlasFixture {
protected:
    // Each WriteBundle call names an atlas and then the sprites inside it, so 102000 can be loaded
    // but holds no sprite of its own name. The marker goes onto the image before the component is
    // added, which lets a test tell an untouched picture from one that was cleared.
    RoomPictures() {
        WriteBundle("101000", {"101000"});
        WriteBundle("102000", {"other"});
        WriteBundle("103000", {"103000"});
        canvas = host::DefaultControls::CreateCanvas("Canvas");
        image = host::DefaultControls::CreateImage("Picture", canvas->transform());
        image->SetSprite(&marker);
        picture = image->gameObject()->AddComponent<UIRoomPreviewImage>();
    }
    // The derived destructor runs before the members and the base fixture go, so the kit drops its
    // loaded atlases first and the next test starts by loading again.
    ~RoomPictures() override { VelmoResourceManager::StreamingAssetKit().ClearAll(); }
    // Reads "marker" while nothing has written to the image and "none" once the sprite has been
    // set to null; the tests depend on telling these two apart.
    std::string Shown() const { return image->sprite() ? image->sprite()->name() : "none"; }

    // Held by value because the image keeps its address; as a member it is built before the
    // constructor body hands that address out.
    host::Sprite marker{"marker", nullptr, host::Sprite::Settings{host::Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100, {}}};
    host::Canvas* canvas;
    host::Image* image;
    UIRoomPreviewImage* picture;
};

// Covers three outcomes: no atlas at all, an atlas with the sprite, and an atlas without it. Only
// the first leaves the image alone; the last one writes null.
TEST_F(RoomPictures, APictureIsTheRoomsSpriteOfItsAtlasAndAMissingAtlasKeepsThePrevious) {
    EXPECT_EQ(picture->Image(), image);
    // No bundle 999 was written, so the load yields no atlas and the marker must survive.
    picture->Setup(999);
    Frames(3);
    EXPECT_EQ(Shown(), "marker");
    picture->Setup(101000);
    Frames(3);
    EXPECT_EQ(Shown(), "101000");
    // The atlas loads but has only "other", so the lookup finds nothing and the previous 101000
    // picture is cleared instead of staying on a card for the wrong room.
    picture->Setup(102000);
    Frames(3);
    EXPECT_EQ(Shown(), "none");
}

// Cards are reused, so a slow load for an earlier room can finish after a newer request. The
// result of the older request has to be dropped.
TEST_F(RoomPictures, OnlyTheLatestSetupOfAReusedCardWrites) {
    // Loads 101000 beforehand, so that its second request below can finish before the pending
    // 103000 one. Without this both would be loading and the late arrival would not be tested.
    picture->Setup(101000);
    Frames(3);
    picture->Setup(103000);  // loads on a later frame
    picture->Setup(101000);  // at once
    Frames(3);
    EXPECT_EQ(Shown(), "101000");
}

// The material effect and the mirroring are separate: the flag decides only whether x is negated,
// while the Locked effect is applied either way. Removing the effects has to undo both.
TEST_F(RoomPictures, TheLockedLookMirrorsOnlyWhenAskedAndRemovingEffectsRestoresTheScale) {
    picture->ShowLockedEffect(false);
    EXPECT_EQ(image->material().effect(), Material::Effect::Locked);
    EXPECT_EQ(image->transform()->localScale(), host::Vector3(1, 1, 1));
    picture->ShowLockedEffect(true);
    EXPECT_EQ(image->transform()->localScale(), host::Vector3(-1, 1, 1));
    picture->RemoveAllEffect();
    EXPECT_EQ(image->material().effect(), Material::Effect::Default);
    EXPECT_EQ(image->transform()->localScale(), host::Vector3(1, 1, 1));
    // The back-white look is expected to use the same Locked material effect as the locked look.
    picture->ShowBackWhiteEffect();
    EXPECT_EQ(image->material().effect(), Material::Effect::Locked);
    // The flip starts from this stored scale and not from the transform: (2, 2, 1) gives (-2, 2,
    // 1), although the transform last read (1, 1, 1).
    picture->originLocalScale = {2, 2, 1};
    picture->FlipX();
    EXPECT_EQ(image->transform()->localScale(), host::Vector3(-2, 2, 1));
}

// Runs one card through three set-ups: locked with only a picture, completed with all widgets,
// then locked again. The last step shows that a reused card keeps nothing of its completed look.
TEST_F(RoomPictures, ACardTakesTheLooksOfItsStateAndDoesWithoutItsOptionalWidgets) {
    host::GameObject* go = host::DefaultControls::CreateUIObject("Card", canvas->transform());
    auto* card = go->AddComponent<UIRoomPreviewItem>();
    // Read before anything is assigned, so these are the component's own default colours.
    EXPECT_EQ(card->nameColorLocked, host::Color(0, 0, 0, 1));
    EXPECT_EQ(card->outlineColorLocked, host::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(card->outlineColorCompleted, host::Color(1, 0.92156863f, 0.015686275f, 1));
    // The order is picture, name, title, background, outline. The four null entries must be
    // skipped by Setup, not dereferenced.
    card->SetWidgets({picture, nullptr, nullptr, nullptr, nullptr});
    card->Setup(101000, false);  // only the picture
    Frames(3);
    EXPECT_EQ(Shown(), "101000");
    EXPECT_EQ(image->material().effect(), Material::Effect::Locked);
    // A locked card darkens its picture but does not ask for the mirrored variant, so x stays 1.
    EXPECT_EQ(image->transform()->localScale(), host::Vector3(1, 1, 1));

    host::Sprite titleLocked{"tl", nullptr, {}}, titleDone{"td", nullptr, {}}, backLocked{"bl", nullptr, {}},
        backDone{"bd", nullptr, {}};
    host::Text* name = host::DefaultControls::CreateText("Name", go->transform());
    host::Image* title = host::DefaultControls::CreateImage("Title", go->transform());
    host::Image* back = host::DefaultControls::CreateImage("Back", go->transform());
    host::Image* outline = host::DefaultControls::CreateImage("Outline", go->transform());
    card->SetWidgets({picture, name, title, back, outline});
    card->titleSpriteLocked = &titleLocked;
    card->titleSpriteCompleted = &titleDone;
    card->backgroundSpriteLocked = &backLocked;
    card->backgroundSpriteCompleted = &backDone;
    card->nameColorCompleted = {0.2f, 0.3f, 0.4f, 1};
    // No frames pass before the checks below: the effect, text, colours and sprites of the state
    // are applied inside Setup itself, without waiting for the picture's atlas.
    card->Setup(101000, true);
    EXPECT_EQ(image->material().effect(), Material::Effect::Default);
    // Compares with the same lookup, room id as key, so the test does not depend on which
    // translations are loaded.
    EXPECT_EQ(name->text(), LingoLocalizationManager::GetString("101000", LocalizationCategory::ConfigRoomName));
    EXPECT_EQ(name->color(), host::Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(title->sprite(), &titleDone);
    EXPECT_EQ(back->sprite(), &backDone);
    EXPECT_EQ(outline->color(), card->outlineColorCompleted);
    card->Setup(101000, false);
    EXPECT_EQ(name->color(), card->nameColorLocked);
    EXPECT_EQ(title->sprite(), &titleLocked);
    EXPECT_EQ(back->sprite(), &backLocked);
    EXPECT_EQ(outline->color(), card->outlineColorLocked);
}

// ---- the in-room panel ----

// Set-ups that never finish: the scene stays open with its parameter.
class PendingRoomSetup : public IRoomModeSetup {
public:
    // Ignores the room and the string and hands out the gate's task. No test sets a result on the
    // gate, so whoever awaits it stays suspended.
    host::Task<bool> Init(int, std::string) override { return gate.GetTask(); }
    host::TaskCompletionSource<bool> gate;
};
class PendingWonderSetup : public IWonderModeSetup {
public:
    host::Task<bool> Init(int) override { return gate.GetTask(); }
    host::TaskCompletionSource<bool> gate;
};

// Builds on the publisher fixture because the panel's logging is checked through its recorded
// events. The glue is started in the constructor, ahead of any scene.
class RoomPreviewPanel : public testing::PublisherGlueTest {
protected:
    RoomPreviewPanel() { StartGlue(); }

    // The room scene opened with the parameter, and its panel with the picture.
    UIRoomPreview* Open(const UISceneRoom::Param& param) {
        // The parameter is placed on the scene manager before the room scene's object is created,
        // so it is already there when the scene starts.
        host::GameObject* process = host::GameObject::Create("Scenes");
        process->AddComponent<VelmoSceneManager>()->SetParam(param);
        host::GameObject* go = host::GameObject::Create("Scene Room");
        // Both set-ups are attached whatever the parameter is, so the same helper opens ordinary
        // rooms and wonder rooms.
        go->AddComponent<PendingRoomSetup>();
        go->AddComponent<PendingWonderSetup>();
        auto* scene = go->AddComponent<UISceneRoom>();
        scene->SetRoomController(go->GetComponent<PendingRoomSetup>());
        scene->SetWonderController(go->GetComponent<PendingWonderSetup>());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Preview Canvas");
        host::Image* picture = host::DefaultControls::CreateImage("Picture", canvas->transform());
        // The icon and the animation sit on the picture's object, while the panel component sits
        // on the canvas.
        icon = picture->gameObject()->AddComponent<UIIcon>();
        animation = picture->gameObject()->AddComponent<tarn::ui::UIAnimationComponent>();
        auto* preview = canvas->gameObject()->AddComponent<UIRoomPreview>();
        preview->SetWidgets(scene, icon, animation);
        // Gives the new components their first frames. Init is left to the tests, which need to
        // see its effect separately.
        Frames(2);
        return preview;
    }
    // Keeps only the entries that mention preview_room, so other events sent through the glue do
    // not disturb the exact comparison.
    std::vector<std::string> PreviewEvents() const {
        std::vector<std::string> found;
        for (const std::string& e : Events())
            if (e.find("preview_room") != std::string::npos) found.push_back(e);
        return found;
    }

    UIIcon* icon = nullptr;
    tarn::ui::UIAnimationComponent* animation = nullptr;
};

// 90061 seconds are 86400 + 3600 + 60 + 1, one day, one hour, one minute and one second after the
// epoch, hence 01/02/1970 1:01. The month comes first, the hour has no leading zero and the
// seconds are dropped.
TEST_F(RoomPreviewPanel, TheContextIsTheTimeSinceBootWrittenAsADate) {
    EXPECT_EQ(UIRoomPreview::PreviewContext(0), "01/01/1970 0:00");
    EXPECT_EQ(UIRoomPreview::PreviewContext(90061), "01/02/1970 1:01");
}

TEST_F(RoomPreviewPanel, InitHidesThePanelAndLoadsTheRoomsPicture) {
    UIRoomPreview* preview = Open(UISceneRoom::Param(101001, "map"));
    preview->Init();
    EXPECT_EQ(icon->Id(), "101001");
    EXPECT_EQ(icon->Type(), ItemType::Room);
    EXPECT_EQ(animation->VisibilityState, tarn::ui::VisibilityState::Hidden);
}

// Two clicks, one event: the second click hides the panel and must not log. The extra half second
// on the clock does not show in the context.
TEST_F(RoomPreviewPanel, TheButtonShowsThenHidesAndLogsOnlyOnShowing) {
    clock->SetSecondsSinceBoot(90061.5);
    UIRoomPreview* preview = Open(UISceneRoom::Param(101001, "map"));
    preview->Init();
    preview->OnShowClick();
    EXPECT_TRUE(preview->IsShowing());
    Frames(2);
    preview->OnShowClick();
    EXPECT_FALSE(preview->IsShowing());
    EXPECT_EQ(PreviewEvents(),
              std::vector<std::string>{"UmCustomEvent(preview_room,{\"id\":\"101001\",\"context\":\"01/02/1970 1:01\"})"});
}

// A wonder parameter makes the panel use the wonder's Id, 4, for the icon. Neither the button nor
// a direct Show may log a preview_room event for it.
TEST_F(RoomPreviewPanel, AWonderRoomShowsTheWondersPictureAndLogsNothing) {
    ConfigWonderRecord wonder;
    wonder.Id = 4;
    UIRoomPreview* preview = Open(UISceneRoom::Param(wonder));
    preview->Init();
    EXPECT_EQ(icon->Id(), "4");
    preview->OnShowClick();
    EXPECT_TRUE(preview->IsShowing());
    EXPECT_TRUE(PreviewEvents().empty());
    preview->Hide();
    EXPECT_FALSE(preview->IsShowing());
    preview->Show();
    EXPECT_TRUE(preview->IsShowing());
    EXPECT_TRUE(PreviewEvents().empty());
}

}  // namespace
}  // namespace velmo
