// Placing from the catalogue into a home room in edit mode, on the home world with the shipped tables:
// every price type by tap, click and drag, the video road, the gacha road to the shop, floor tiles
// replacing the room's tile group, where a tapped decoration starts, and the bad cases.
#include "game/Scripts/Hive/UI/UIHiveDecoItem.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveFingerRaycaster.h"
#include "game/Scripts/Hive/HiveGroupIconEdit.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/Hive/UI/UIHiveListSubTab.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "host/core/World.h"
#include "host/input/GestureScript.h"
#include "host/input/GestureSet.h"
#include "host/input/PanGestureRecognizer.h"
#include "host/input/TapGestureRecognizer.h"
#include "host/render/Camera.h"
#include "host/ui/Text.h"
#include "kit/Fingers/FingerEventObjectTrigger.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/game/Scripts/Hive/HiveWorldFixture.h"
#include "tests/game/Scripts/VEYSDK/AlertReader.h"
#include "tests/game/Scripts/VEYSDK/RecordingChannel.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;
using tarn::ui::UIMessageBox;

// Drives one catalogue entry against a real home world, edit manager and recording, and checks
// what each gesture leaves behind. A test sells rows with Shop, opens the room and fills the list
// with Edit, binds one listed row with Show, then taps, clicks or pans and waits in Placed.
// Results are read from the edit manager's current selection, from the recording's stock and
// shopping counts, and from the hub's inventory, which the edit does not touch. The order matters,
// because Show can only find a row that the list already holds.
class UIHiveDecoItemTest : public testing::HiveWorldFixture {
protected:
    UIHiveDecoItemTest() {
        channel = testing::StartRecordingChannel();
        notices = host::GameObject::Create("Notices")->AddComponent<NoticeManager>();
        host::GameObject* kept = host::GameObject::Create("Scenes");
        scenes = kept->AddComponent<VelmoSceneManager>();
        // A scene change reports several load states. Keeping just Reset gives one record per
        // change, so a test can compare the number of changes, and the parameter is copied while
        // it is current.
        scenes->OnChangeSceneEvent.Subscribe([this](const std::string& scene, LoadState state) {
            if (state == LoadState::Reset) changes.push_back({scene, scenes->Param()});
        });
        host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
        StartHub();
        OpenHive();
        BuildWorld();
        // Rooms appear some time after the world is built, so this polls for up to 30 settles and
        // stops as soon as one is listed.
        for (int i = 0; i < 30 && area->ListRooms().empty(); ++i) Settle();
        room = area->ListRooms().front();

        // The world's edit mode with a toolkit, and a catalogue of its own driving one entry.
        recording = editRecording;
        kit = host::GameObject::Create("Tool Kit")->AddComponent<HiveEditToolKit>();
        editManager->SetEditTool(kit);
        host::GameObject* catalogue = host::GameObject::Create("Catalogue");
        filters = catalogue->AddComponent<UIHiveDecoFilters>();
        subTabs = catalogue->AddComponent<UIHiveListSubTab>();
        list = catalogue->AddComponent<UIHiveListDeco>();
        filters->SetEditRecording(recording);
        filters->SetSubTabs(subTabs);
        list->SetFilter(filters);
        editManager->SetListDecos(list);
        HiveDecoEdit::Scene editing;
        editing.editManager = editManager;
        editing.kit = kit;
        editing.listDeco = list;
        editing.hiveManager = world;
        editing.editRecording = recording;
        world->SetEditScene(editing);
        item = host::GameObject::Create("Entry")->AddComponent<UIHiveDecoItem>();
        {
            host::BuildScope scope(engine->world());
            host::GameObject* badges = host::GameObject::Create("Badges", item->transform());
            auto* group = badges->AddComponent<tarn::utils::OxToggleGroup>();
            // Each badge joins the same toggle group, so they act as alternatives to one another.
            auto toggle = [&](const char* name) {
                auto* t = host::GameObject::Create(name, badges->transform())->AddComponent<tarn::utils::OxToggle>();
                t->group = group;
                return t;
            };
            UIHiveDecoItem::Badges b;
            b.stock = toggle("Stock");
            b.coin = toggle("Coin");
            b.gem = toggle("Gem");
            b.shop = toggle("Shop");
            b.findout = toggle("Findout");
            b.price = host::DefaultControls::CreateText("Price", item->transform());
            item->SetBadges(b);
        }
        item->SetScene({recording, raycaster, world, editManager, list});
        Frame();
        host::Debug::SetFilter(host::LogType::Log);  // the UI manager keeps errors only
        // Drops what the setup logged, so a later Contains can only match lines the test itself
        // caused.
        log->Clear();
    }

    // The shop sells these rows only; the decorations are the shipped ones.
    static void Shop(std::initializer_list<std::string> rows) {
        // Without the clear, rows from the shipped table would stay on sale beside the given ones.
        ConfigManager::ConfigHiveShop().Clear();
        // Rows are tab separated in this column order: "1021001\t240\t5\tGacha\ttrue" is id
        // 1021001 with 240 in Coin, 5 in Gem, the Gacha price type, and enabled.
        std::string text = "Id\tCoin\tGem\tPriceType\tEnable";
        for (const std::string& row : rows) text += "\n" + row;
        ConfigManager::ConfigHiveShop().LoadFromString(text);
    }
    // Edit mode on the room with the player's inventory, the theme 99001 listed.
    void Edit(DecoRoot* edited = nullptr) {
        recording->Setup();
        // With no argument the fixture's own first room is edited; a test passes another room when
        // the position matters.
        editManager->OpenEdit(edited ? edited : room);
        filters->OnShowDecoInATheme(99001);
        list->ShowScrollDeco();
    }
    void Own(const std::string& id, int count) { hub->Inventory().AddItem(id, count, true, false); }
    // The entry set up with the listed row of the id.
    void Show(int id) {
        // Items is optional, and a list that was never filled counts as empty here, so the call
        // ends in the failure below. That failure does not stop the test: the entry keeps whatever
        // row it had before.
        for (const UIHiveDecoItem::Info& info : list->Items().value_or(std::vector<UIHiveDecoItem::Info>{}))
            if (info.Record->Id == id) {
                item->Setup(info);
                return;
            }
        ADD_FAILURE() << id << " is not listed";
    }
    // A hidden price reads as an empty string, so comparing with "" checks that no figure is
    // shown.
    std::string Figure() const {
        host::Text* price = item->PriceText();
        return price->gameObject()->activeSelf() ? price->text() : "";
    }
    void Tap(host::GestureRecognizerState state = host::GestureRecognizerState::Ended) {
        // The local subclass sets the recognizer's state directly. No touch is played, so this
        // exercises the entry's handler alone, in whichever state the test asks for.
        struct Tapped : host::TapGestureRecognizer {
            explicit Tapped(host::GestureRecognizerState s) { SetState(s); }
        } tap(state);
        item->OnTapItem(tap);
    }
    // A finger panning over the entry from one point to another; the entry follows the pan.
    void Pan(host::Vector2 from, host::Vector2 to) {
        auto pan = std::make_shared<host::PanGestureRecognizer>();
        // The recognizer is registered just for this one pan. If it stayed in the shared set, a
        // second Pan would reach the entry through both recognizers.
        host::GestureSet::Instance().AddGesture(pan);
        pan->onStateUpdated.Subscribe([this](host::GestureRecognizer& g) { item->OnPanUpdate(g); });
        host::GestureScript(*engine).PanFromTo(from, to, 10);
        host::GestureSet::Instance().RemoveGesture(pan);
    }
    // Placing is asynchronous, so selection and counts are read only after the entry's latest
    // placement is done and two more frames have run.
    void Placed() {
        AwaitDone(item->LastPlacement());
        Frames(2);
    }
    // This is the count as the edit sees it, not the hub's: with two owned and one placed it gives
    // 1.
    int Stock(int id) const { return recording->GetRealtimeInventoryItemCount(id); }
    // Null when nothing is selected, which the tests also use as proof that nothing was placed.
    Deco* Selected() const {
        HiveDecoEdit* edit = editManager->Current();
        return edit ? edit->GetComponent<Deco>() : nullptr;
    }
    // Gives 0 both when nothing is selected and when the selection carries no HiveDecoInfo, so a
    // comparison with a real id fails instead of dereferencing null.
    int SelectedId() const {
        Deco* deco = Selected();
        const auto info = deco ? deco->ParseInfo<HiveDecoInfo>() : nullptr;
        return info ? info->Id : 0;
    }
    // Null when no popup is open or the top one is of another type, hence the ASSERT_TRUE in the
    // tests before it is used.
    UIMessageBox* Box() { return dynamic_cast<UIMessageBox*>(TopPopup()); }

    struct Change {
        std::string scene;
        std::any param;
    };
    VeySDK::testing::RecordingVeySDKInterface* channel = nullptr;
    VelmoSceneManager* scenes = nullptr;
    NoticeManager* notices = nullptr;
    std::vector<Change> changes;
    DecoRoot* room = nullptr;
    HiveEditRecording* recording = nullptr;
    HiveEditToolKit* kit = nullptr;
    UIHiveDecoFilters* filters = nullptr;
    UIHiveListSubTab* subTabs = nullptr;
    UIHiveListDeco* list = nullptr;
    UIHiveDecoItem* item = nullptr;
};

// The row is of the Gacha type, yet it can be placed because stock comes first: the badge shows
// the count and not a price, and nothing goes onto the shopping list.
TEST_F(UIHiveDecoItemTest, AStockedRowIsPlacedFromStockAndTheListFollows) {
    Shop({"1021001\t240\t5\tGacha\ttrue"});
    Own("1021001", 2);
    Edit();
    Show(1021001);
    EXPECT_EQ(Figure(), "x2");
    Tap();
    Placed();
    EXPECT_EQ(SelectedId(), 1021001);
    EXPECT_EQ(Stock(1021001), 1);
    EXPECT_EQ(recording->TotalShoppingCount(), 0);
    // The row is fetched from the list again, so "x1" shows that the list itself followed the
    // placement, not just the entry.
    Show(1021001);
    EXPECT_EQ(Figure(), "x1");
    EXPECT_TRUE(log->Contains("HandleTapItem 1021001"));
    EXPECT_TRUE(log->Contains("HandleTapItem Table 1021001"));
    EXPECT_TRUE(log->Contains("HandleTapItem {\"Id\":1021001}"));
    // A click places too; the first one, still where it cannot stay, goes back to stock as the new one
    // is selected. A tap that has not ended does nothing.
    Deco* first = Selected();
    item->OnClickItem();
    Placed();
    EXPECT_NE(Selected(), first);
    EXPECT_EQ(SelectedId(), 1021001);
    // The count is still 1 after a second placement: the first table going back makes it 2, and
    // the new one takes it down to 1 again.
    EXPECT_EQ(Stock(1021001), 1);
    Tap(host::GestureRecognizerState::Began);
    Placed();
    EXPECT_EQ(recording->TotalShoppingCount(), 0);
}

TEST_F(UIHiveDecoItemTest, CoinAndGemRowsArePlacedAtOnceOntoTheShoppingList) {
    Shop({"1021001\t240\t0\tCoin\ttrue", "1031001\t0\t50\tGem\ttrue"});
    Edit();
    Show(1021001);
    // The figure is the Coin column times five: 240 * 5 = 1,200. The gem price below is shown as
    // it stands in the table.
    EXPECT_EQ(Figure(), "1,200");
    Tap();
    Placed();
    EXPECT_EQ(SelectedId(), 1021001);
    Show(1031001);
    EXPECT_EQ(Figure(), "50");
    item->OnClickItem();
    Placed();
    EXPECT_EQ(SelectedId(), 1031001);
    // The table, left where it could not stand, went back when the next was selected.
    EXPECT_EQ(recording->GetShoppingItems(), (HiveEditRecording::ItemCounts{{"1031001", 1}}));
    // Searching backwards from position 0 is a prefix test, so a recorded call matches whatever
    // arguments follow its name. Rows with a price must not start a video.
    EXPECT_TRUE(channel->calls.empty() || std::none_of(channel->calls.begin(), channel->calls.end(), [](const std::string& c) {
                    return c.rfind("ShowRewardVideo", 0) == 0;
                }));
}

TEST_F(UIHiveDecoItemTest, ACoinRowNotSoldForCoinsIsFreeForAVideoAndTakenFromStock) {
    // 400 * 5 = 2,000 coins lies in the range that is not charged, so the row shows no figure and
    // a tap offers a video instead.
    Shop({"1031001\t400\t0\tCoin\ttrue"});
    Edit();
    Show(1031001);
    EXPECT_EQ(Figure(), "");
    // The fake channel answers from inside the show call. "1" reports a video watched to its end;
    // the next test answers "0".
    channel->onShowReward = [this] { channel->OnRewardVideo("1"); };
    Tap();
    // The placement follows the video's result, so a few frames pass before Placed waits for it.
    Frames(5);
    Placed();
    EXPECT_EQ(hub->Inventory().GetItemCount("1031001"), 1) << "granted at the video's end";
    EXPECT_EQ(SelectedId(), 1031001);
    EXPECT_EQ(recording->TotalShoppingCount(), 0) << "the granted one is placed, not bought";
    // The hub still counts the granted item after it is placed. Its use shows up only in the
    // recording's difference, as one item removed and none stored.
    HiveEditRecording::ItemCounts removed, stored;
    recording->GetChangedInventoryItems(removed, stored);
    EXPECT_EQ(removed, (HiveEditRecording::ItemCounts{{"1031001", 1}}));
    EXPECT_TRUE(stored.empty());
}

TEST_F(UIHiveDecoItemTest, AVideoThatDoesNotCompleteGrantsAndPlacesNothing) {
    Shop({"1031004\t0\t0\tFindout\ttrue"});
    Edit();
    // Edit lists theme 99001, and this row is found under 99004, so the list has to be filled
    // again before Show.
    filters->OnShowDecoInATheme(99004);
    list->ShowScrollDeco();
    Show(1031004);
    channel->onShowReward = [this] { channel->OnRewardVideo("0"); };
    item->OnClickItem();
    Frames(5);
    EXPECT_EQ(hub->Inventory().GetItemCount("1031004"), 0);
    EXPECT_EQ(editManager->Current(), nullptr);
}

TEST_F(UIHiveDecoItemTest, WithoutAReadyVideoTheFindOutRowSaysSoAndCannotBeDragged) {
    Shop({"1031004\t0\t0\tFindout\ttrue"});
    Edit();
    filters->OnShowDecoInATheme(99004);
    list->ShowScrollDeco();
    Show(1031004);
    // The flag drops after the entry was set up, so the alert shows that readiness is looked up
    // when the entry is tapped.
    channel->videoFlag = false;
    Tap();
    Frames(30);
    EXPECT_EQ(testing::ShownAlerts(uiRoot), Strings{"Normal: No video is ready right now. Please try again later."});
    // This is an upward pan, the direction that drags out a row that can be placed, so the
    // direction is not what stops it here.
    Pan({270, 300}, {270, 600});
    Frames(5);
    EXPECT_EQ(editManager->Current(), nullptr);
    EXPECT_EQ(hub->Inventory().GetItemCount("1031004"), 0);
}

TEST_F(UIHiveDecoItemTest, AGachaRowWithoutStockAsksToGoToTheShopAndCannotBeDragged) {
    Shop({"1021001\t0\t0\tGacha\ttrue"});
    Edit();
    Show(1021001);
    // The pan comes before the tap, while no message box is open, so an empty selection is the
    // entry's own refusal.
    Pan({270, 300}, {270, 600});
    EXPECT_EQ(editManager->Current(), nullptr);
    Tap(host::GestureRecognizerState::Began);  // any state of the tap
    Frames(30);
    UIMessageBox* box = Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->MessageBoxParameter()->MessageTitle, "");
    EXPECT_EQ(box->MessageBoxParameter()->MessageBody, "You have none of these left. Visit the shop to draw more?");
    EXPECT_EQ(box->MessageBoxParameter()->MessageBoxType, UIMessageBox::MessageBoxType::OK_Cancel);
    box->OnCancelClick();
    Frames(30);
    // Cancelling leaves the scene alone. The click below then has to raise the box a second time,
    // which shows that the first answer did not use up the question.
    EXPECT_TRUE(changes.empty());
    item->OnClickItem();
    Frames(30);
    ASSERT_TRUE(Box());
    Box()->OnOKClick();
    Frames(2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].scene, "scene_menu");
    // The pointer form of any_cast gives null for another parameter type, so the test fails at the
    // assert and does not throw.
    const auto* param = std::any_cast<UISceneMenu::Param>(&changes[0].param);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->MenuTab, UISceneMenu::MenuTab::Shop);
    EXPECT_TRUE(param->ShowTabGacha);
    EXPECT_EQ(param->TargetRoomTypeId, 0);
}

TEST_F(UIHiveDecoItemTest, ADecorationIsDraggedOutOnlyByAPanBeginningUpwards) {
    Shop({"1031001\t400\t0\tCoin\ttrue"});
    Edit();
    Show(1031001);
    // The pan moves 300 across and 30 up, so it is mainly sideways. The last pan in this test
    // moves 20 across and 300 up, and that one drags.
    Pan({200, 300}, {500, 330});  // sideways: the grid's scroll
    Pan({270, 600}, {270, 300});  // downwards
    Placed();
    EXPECT_EQ(editManager->Current(), nullptr);
    Pan({270, 300}, {290, 600});
    Placed();
    EXPECT_EQ(SelectedId(), 1031001) << "a coin row is dragged whatever GetCoin gives, without a video";
    // The new decoration is handed to the raycaster as its drag selection, so the finger that
    // began on the entry goes on moving the decoration.
    EXPECT_EQ(raycaster->dragSelection(), Selected()->GetComponent<FingerEventObjectTrigger>());
    // Dragging the same row that a tap would give for a video books it as shopping, and the
    // inventory gains nothing.
    EXPECT_EQ(recording->GetShoppingItems(), (HiveEditRecording::ItemCounts{{"1031001", 1}}));
    EXPECT_EQ(hub->Inventory().GetItemCount("1031001"), 0);
    ASSERT_TRUE(list->Items());
}

TEST_F(UIHiveDecoItemTest, AFloorTileReplacesTheRoomsTileGroupAndBooksBoth) {
    Shop({"2201001\t240\t0\tCoin\ttrue", "2201002\t240\t0\tCoin\ttrue"});
    Edit();  // the room stands on the default tiles, 2201001
    filters->OnShowDecoInATheme(99002);
    list->ShowScrollDeco();
    Show(2201002);
    Tap();
    Placed();
    // A tile becomes the room's current group and not a selected decoration, so the group id is
    // what is checked.
    EXPECT_EQ(editManager->CurrentGroupId(), std::optional<std::string>("2201002_0"));
    EXPECT_EQ(recording->GetShoppingItems(), (HiveEditRecording::ItemCounts{{"2201002", 1}}));
    EXPECT_EQ(Stock(2201001), 1) << "the replaced tiles are back in stock";
    // Back to 2201001: the 2201002 tiles come off the shopping list, 2201001 from stock.
    filters->OnShowDecoInATheme(99001);
    list->ShowScrollDeco();
    Show(2201001);
    Tap();
    Placed();
    EXPECT_EQ(editManager->CurrentGroupId(), std::optional<std::string>("2201001_0"));
    // Leaving 2201002 cancels its unpaid entry and does not turn it into stock. 2201001 goes from
    // 1 back to 0, so the round trip leaves nothing to pay.
    EXPECT_TRUE(recording->GetShoppingItems().empty());
    EXPECT_EQ(Stock(2201001), 0);
    EXPECT_TRUE(log->Contains("HandleTapItem Tile 2201001"));
}

TEST_F(UIHiveDecoItemTest, AWallHungDecorationStartsOnTheRoomsWallAndOthersUnderTheScreensMiddle) {
    // This room stands away from the origin, so a start position that ignored the room's own place
    // would give wrong numbers here.
    DecoRoot* other = world->CreateARoom(9, {60, 30, 0}, HiveManager::kRoomSize);
    ASSERT_TRUE(other);
    Shop({"1141001\t240\t0\tCoin\ttrue"});
    Edit(other);
    EXPECT_EQ(item->GetPositionForNewDeco(true), (host::Vector3{89, 37, 10}));
    // Set after the first reading, so that reading has no offset in it. The placed decoration then
    // stands at (89 + 1, 37 + 2, 10 + 0) = (90, 39, 10).
    item->SetShowPosOffset({1, 2, 0});
    Show(1141001);
    Tap();
    Placed();
    ASSERT_TRUE(Selected());
    EXPECT_EQ(Selected()->Position(), (host::Vector3{90, 39, 10}));
    host::Camera* camera = host::Camera::main();
    ASSERT_TRUE(camera);
    // With the camera over x = 0, y = 0, the middle of the screen is world point (0, 0). The
    // offset set above is still in force but absent from the expected value, so it is added when
    // placing and not in GetPositionForNewDeco.
    camera->transform()->SetPosition({0, 0, -10});
    const host::Vector3 middle = item->GetPositionForNewDeco(false);
    EXPECT_EQ(middle, IsoWorld::WorldToIso({0, 0}, 0));
}

TEST_F(UIHiveDecoItemTest, WithoutARowOrARoomNothingIsPlaced) {
    AwaitDone(item->HandleTapItem({}));
    EXPECT_TRUE(log->Contains("Record is null"));
    Shop({"1021001\t240\t0\tCoin\ttrue"});
    // These are the steps of Edit without OpenEdit: the row is listed and can be tapped, but there
    // is no room to put it in.
    recording->Setup();
    filters->OnShowDecoInATheme(99001);
    list->ShowScrollDeco();
    Show(1021001);
    Tap();
    Placed();  // no room is being edited
    EXPECT_EQ(editManager->Current(), nullptr);
    EXPECT_EQ(recording->TotalShoppingCount(), 0);
    // An entry given no row hides itself. The click and tap after it have no expectations; they
    // only have to return without touching a missing record.
    item->Setup(std::nullopt);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    item->OnClickItem();
    Tap();
}

}  // namespace
}  // namespace velmo

namespace velmo {
namespace {

TEST_F(UIHiveDecoItemTest, ALockedRowNamesTheRoomThemeToFinishAndIsNeitherPlacedNorDragged) {
    Shop({"1021001\t240\t0\tCoin\ttrue"});
    Edit();
    ASSERT_TRUE(list->Items());
    // The lock is set on a copy of a listed row, which reaches the locked state without needing an
    // unfinished room theme in the tables.
    UIHiveDecoItem::Info locked = list->Items()->front();
    locked.FilterResult = UIHiveFilterResult::Lock;
    item->Setup(locked);
    // The row would otherwise show 240 * 5 = 1,200; the lock hides the price.
    EXPECT_EQ(Figure(), "");
    Pan({270, 300}, {270, 600});
    Placed();
    EXPECT_EQ(editManager->Current(), nullptr);
    Tap();
    Frames(30);
    UIMessageBox* box = Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->MessageBoxParameter()->MessageBody, "Finish Maple Cottage first.");
    EXPECT_EQ(box->MessageBoxParameter()->MessageBoxType, UIMessageBox::MessageBoxType::OK);
    EXPECT_EQ(recording->TotalShoppingCount(), 0);
    // The list orders rows by this weight, and a locked row gets the fixed lock weight in spite of
    // its coin price.
    EXPECT_EQ(UIHiveListDeco::SortWeight(locked), UIHiveListDeco::kLockWeight);
}

}  // namespace
}  // namespace velmo
