/*
 * Drives the player data hub through its life: construction, the timed start-up of its twelve
 * parts, the per-second tick, dispatch of item grants and takes, reload and destruction. Most
 * tests build a hub on fake parts with MakeFakeHub, choosing how and when a part finishes, then
 * start the load with StartInit and move time on in milliseconds with Run. Calls that reach the
 * fake parts land in the shared journal, so a test clears it when earlier calls must not count.
 * Dispatch tests skip the load and call the hub directly, while reload tests need a finished load
 * first.
 */
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"

#include <gtest/gtest.h>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/device/SystemInfo.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/RectTransform.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/game/Scripts/Network/Controllers/PlayerDatabaseFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {
namespace {

using testing::InitOutcome;
using testing::InitPlan;

class PlayerDatabaseTest : public testing::PlayerDatabaseFixture {};

TEST_F(PlayerDatabaseTest, RegistersItselfKeepsItsPartsAndWiresTheSaveLoader) {
    PlayerDatabase& db = MakeFakeHub();
    EXPECT_EQ(PlayerDatabase::Instance(), &db);
    EXPECT_FALSE(db.IsLoadedData());
    ASSERT_TRUE(db.CofferLocalSaveLoader);
    // The hub hands its loader to the static in BaseModel while it is being built, before any
    // Init.
    EXPECT_EQ(BaseModel::SaveLoader(), db.CofferLocalSaveLoader.Get());
    EXPECT_TRUE(db.gameObject()->IsDontDestroyOnLoad());
    // These names matter beyond display: the tests pick a fake part by name in MakeFakeHub, and
    // the failure report names parts the same way.
    const std::vector<std::string> names{
        db.Properties().Name(), db.Energy().Name(),       db.Inventory().Name(), db.Room().Name(),
        db.Hive().Name(),       db.Wonder().Name(),       db.Social().Name(),    db.Tutorial().Name(),
        db.IAP().Name(),        db.Notification().Name(), db.Challenge().Name(), db.Findout().Name()};
    EXPECT_EQ(names, (std::vector<std::string>{"Properties", "Energy", "Inventory", "Room", "Hive", "Wonder",
                                               "Social", "Tutorial", "IAP", "Notification", "Challenge",
                                               "Findout"}));
}

// Room is the first part to start and is given 300 to load, so a start-up that waited for each
// part would show only "Init Room" at the first look.
TEST_F(PlayerDatabaseTest, InitWaitsThenStartsTheTwelvePartsInOrderWithoutWaitingForAny) {
    MakeFakeHub({{"Room", {InitOutcome::Succeed, 300}}});
    auto init = StartInit();
    // Nothing has started at 140 and all twelve have at 160, which pins the opening wait between
    // those two times.
    Run(140);
    EXPECT_TRUE(journal->empty());
    Run(20);
    std::vector<std::string> started;
    for (const std::string& line : *journal)
        if (line.starts_with("Init ")) started.push_back(line);
    EXPECT_EQ(started,
              (std::vector<std::string>{"Init Room", "Init Properties", "Init Energy", "Init Inventory",
                                        "Init Hive", "Init Wonder", "Init Social", "Init Tutorial",
                                        "Init IAP", "Init Notification", "Init Challenge", "Init Findout"}));
    EXPECT_EQ(journal->back(), "Loaded Findout");  // Room is still loading
    EXPECT_EQ(doneCount, 0);
    // Done is raised once, and only after the slow Room has finished too.
    Run(400);
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_EQ(doneCount, 1);
    EXPECT_TRUE(hub->IsLoadedData());
}

// Progress is looked at every 100 while parts are pending. Hive needs 60, so everything is
// finished by the first look and the done callback comes without any progress before it.
TEST_F(PlayerDatabaseTest, PartsFinishingWithinTheFirstTenthReportNoProgress) {
    MakeFakeHub({{"Hive", {InitOutcome::Succeed, 60}}});
    StartInit();
    Run(600);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(doneCount, 1);
}

// With two parts taking 250, the looks at 100 and 200 each find ten of twelve finished. By 300 all
// are finished, so a share of 1.0 is never reported and only the done callback marks the end.
TEST_F(PlayerDatabaseTest, SlowPartsReportTheFinishedShareEveryTenthButNeverTheEnd) {
    MakeFakeHub({{"Room", {InitOutcome::Succeed, 250}}, {"Wonder", {InitOutcome::Succeed, 250}}});
    StartInit();
    Run(1000, 5);
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress[0], 10.0f / 12.0f);
    EXPECT_FLOAT_EQ(progress[1], 10.0f / 12.0f);
    EXPECT_EQ(doneCount, 1);
}

TEST_F(PlayerDatabaseTest, AFailedPartStopsTheStartUpAndIsNamed) {
    struct Case {
        const char* part;
        InitOutcome outcome;
    };
    // One part reports an unreadable save and the other throws; both must end the same way.
    // Restart gives each case a clean game, so the failure list and log of the first cannot
    // satisfy the second.
    for (const Case& c : {Case{"Inventory", InitOutcome::Unreadable}, Case{"Room", InitOutcome::Throw}}) {
        SCOPED_TRACE(c.part);
        Restart();
        MakeFakeHub({{c.part, {c.outcome, 0}}});
        StartInit();
        Run(600);
        EXPECT_EQ(doneCount, 0);
        EXPECT_FALSE(hub->IsLoadedData());
        // The outer list holds the reports and the inner one the names in a report: one report
        // with one name.
        EXPECT_EQ(failed, (std::vector<std::vector<std::string>>{{c.part}}));
        EXPECT_TRUE(Logged(std::string("the part ") + c.part + " did not load"));
        // The tick gets its subscriber only after a successful load; a finished start-up has a
        // count of 1.
        EXPECT_EQ(hub->ActionUpdateSecondTimer.Count(), 0u);
    }
}

// A pending part is not a failed one: nothing is put in the failure list, and the share stays at
// 11 of 12 for as long as Findout is out.
TEST_F(PlayerDatabaseTest, APartThatNeverFinishesHoldsTheStartUpAndKeepsReporting) {
    MakeFakeHub({{"Findout", {InitOutcome::Never, 0}}});
    StartInit();
    Run(1000);
    EXPECT_EQ(doneCount, 0);
    EXPECT_TRUE(failed.empty());
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 11.0f / 12.0f);
}

TEST_F(PlayerDatabaseTest, ASecondInitIsRefusedWithALogLine) {
    MakeFakeHub();
    StartInit();
    Run(300);
    // The refused call still returns a task that completes, so a caller awaiting it does not hang.
    auto again = StartInit();
    Run(300);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(doneCount, 1);
    EXPECT_TRUE(Logged("Init was called again"));
    // A second subscriber here would count every second of play twice.
    EXPECT_EQ(hub->ActionUpdateSecondTimer.Count(), 1u);
}

TEST_F(PlayerDatabaseTest, TheTickRunsAtOnceThenEverySecondOfGameTimeAndCountsPlay) {
    MakeFakeHub();
    std::vector<std::string> heard;
    StartInit();
    Run(200);
    ASSERT_EQ(doneCount, 1);
    // The key speaks of minutes, but the value grows by one per tick, so it holds seconds. The 1
    // comes from the tick that runs as soon as the load is done.
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass), 1);
    // Subscribed after that first tick, so three later ticks are heard while the stored count goes
    // from 1 to 4.
    hub->ActionUpdateSecondTimer.Subscribe([&] { heard.push_back("second"); });
    Run(3000, 50);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass), 4);
}

// The values are set on the fakes before the load because the user properties are sent as part of
// finishing it. Tickets are left unset and go out as 0, and an empty source is still sent, with
// nothing after its underscore.
TEST_F(PlayerDatabaseTest, AfterTheLoadItRegistersTutorialThenPurchasesAndSendsTheUserProperties) {
    MakeFakeHub();
    properties().coin = 1200;
    properties().gem = 30;
    properties().voucher = 4;
    room().completed = 7;
    StartInit();
    Run(300);
    ASSERT_EQ(doneCount, 1);
    EXPECT_EQ(CallsFrom("Register"), (std::vector<std::string>{"Register Tutorial", "Register IAP"}));
    const std::string uid = host::SystemInfo::deviceUniqueIdentifier();
    std::vector<std::string> sent;
    for (const std::string& call : fake->calls)
        if (call.starts_with("setUserProperty(")) sent.push_back(call);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "setUserProperty(" + uid + "_coin_1200)", "setUserProperty(" + uid + "_gem_30)",
                        "setUserProperty(" + uid + "_ticket_0)", "setUserProperty(" + uid + "_voucher_4)",
                        "setUserProperty(" + uid + "_country_" + host::SystemInfo::region() + ")",
                        "setUserProperty(" + uid + "_language_" + host::SystemInfo::systemLanguage() + ")",
                        "setUserProperty(" + uid + "_utmsource_)",
                        "setUserProperty(" + uid + "_rooms_unlocked_7)"}));
}

TEST_F(PlayerDatabaseTest, TheDestroyedHubUnregistersAndStopsTheTick) {
    MakeFakeHub();
    StartInit();
    Run(300);
    // Clearing drops the start-up lines, leaving only what the destruction itself causes.
    journal->clear();
    host::Object::DestroyImmediate(hub->gameObject());
    EXPECT_EQ(*journal, (std::vector<std::string>{"Unregister Tutorial", "Unregister IAP"}));
    EXPECT_FALSE(PlayerDatabase::IsInstanceValid());
    // Read after the destruction, so any later growth could only come from a tick that outlived
    // the hub.
    const int counted = host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass);
    Run(2000, 100);
    EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass), counted);
}

// A mark fires only when the count lands exactly on it. From 59 the two calls reach 60, which is 1
// minute and reports, and 61, which does not. Likewise 299 reaches 300 for 5 minutes and 1799
// reaches 1800 for 30, while 1801 is already past the last mark tested.
TEST_F(PlayerDatabaseTest, ThePlayTimeCounterReportsEachMinuteMarkOnceWithoutParameters) {
    struct Case {
        int stored;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {59, {"play_1_minute"}}, {299, {"play_5_minute"}}, {1799, {"play_30_minute"}}, {1801, {}}, {0, {}}};
    // The load is not started, so the hub's own tick adds nothing and the count moves only by the
    // two direct calls.
    MakeFakeHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        host::PlayerPrefs::SetInt(QLXDefine::KeyCountMinutePass, c.stored);
        fake->calls.clear();
        hub->UpdatePreferenceSecond();
        hub->UpdatePreferenceSecond();
        EXPECT_EQ(host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass), c.stored + 2);
        std::vector<std::string> expected;
        for (const std::string& e : c.events) expected.push_back("UmCustomEvent(" + e + ",<none>)");
        EXPECT_EQ(Events(), expected);
    }
}

TEST_F(PlayerDatabaseTest, TheTickPausesWhileTheTimeScaleIsZero) {
    MakeFakeHub();
    StartInit();
    Run(300);
    int ticks = 0;
    hub->ActionUpdateSecondTimer.Subscribe([&] { ++ticks; });
    // Run still moves time on while the scale is zero, but game time stands still, and the tick
    // follows game time.
    engine->SetTimeScale(0);
    Run(3000, 100);
    EXPECT_EQ(ticks, 0);
    engine->SetTimeScale(1);
    // The 2050 at normal scale give two ticks. The paused 3000 are not made up afterwards.
    Run(2050, 50);
    EXPECT_EQ(ticks, 2);
}

// Base for tests that call the hub's grant and take methods without a load. Room grants look rooms
// up in the room table, so the fixture table is loaded first, and the journal is cleared to hold
// only the calls of the test.
class PlayerDatabaseDispatch : public PlayerDatabaseTest {
protected:
    PlayerDatabaseDispatch() {
        MakeFakeHub();
        ConfigManager::ConfigRoom().LoadFromString(testing::FixtureTables().at("ConfigRoom"));
        journal->clear();
    }
    std::vector<std::string> Changes() const { return *journal; }
};

TEST_F(PlayerDatabaseDispatch, EachKindGoesToItsPartWithTheSourceWhereTheTableSaysSo) {
    struct Case {
        QLXItem item;
        bool add;
        bool result;
        std::vector<std::string> calls;
    };
    // Hints, help and taken wood are passed on without the source. A voucher grant makes two
    // calls. Zero and negative counts still reach the part, whose refusal becomes the answer. The
    // coloured decoration "1000000_2" is counted under its first part, 1000000. Rooms can be
    // granted but not taken, and a type or theme is turned into its rooms: type 510010 completes
    // 100000 and 100001, theme 520011 completes 100002. Ids that are no number, such as "1x", and
    // types without rooms reach no part.
    const std::vector<Case> cases{
        {QLXItem("1", 100), true, true, {"AddCoin(100,Shop)"}},
        {QLXItem("1", 100), false, true, {"SubtractCoin(100,Shop)"}},
        {QLXItem("2", 5), true, true, {"AddGem(5,Shop)"}},
        {QLXItem("3", 6), false, true, {"SubtractEnergy(6,Shop)"}},
        {QLXItem("4", 3), true, true, {"AddHintPoint(3)"}},
        {QLXItem("4", 3), false, true, {"SubtractHintPoint(3)"}},
        {QLXItem("5", 9), true, true, {"AddWood(9,Shop)"}},
        {QLXItem("5", 9), false, true, {"SubtractWood(9)"}},
        {QLXItem("6", 1), false, true, {"SubtractTicket(1,Shop)"}},
        {QLXItem("7", 2), true, true, {"AddHelp(2)"}},
        {QLXItem("7", 2), false, true, {"SubtractHelp(2)"}},
        {QLXItem("13", 3), true, true, {"AddVoucher(3,Shop)", "AddVoucherEarned(3,Shop)"}},
        {QLXItem("13", 3), false, true, {"SubtractVoucher(3,Shop)"}},
        {QLXItem("1000000_2", 1, std::vector<std::string>{"1000000", "2"}),
         true,
         true,
         {"AddItem(1,1000000)"}},
        {QLXItem(ItemType::Deco, "1000001", 2), false, true, {"SubItem(2,1000001)"}},
        {QLXItem("1", 0), true, false, {"AddCoin(0,Shop)"}},
        {QLXItem("1", -4), false, false, {"SubtractCoin(-4,Shop)"}},
        {QLXItem(ItemType::Room, "100001", 1), true, true, {"CompleteRoom(100001,0,no bonus)"}},
        {QLXItem(ItemType::Room, "100001", 1), false, false, {}},
        {QLXItem(ItemType::Room, "1x", 1), true, false, {}},
        {QLXItem(ItemType::RoomType, "510010", 1),
         true,
         true,
         {"CompleteRoom(100000,0,no bonus)", "CompleteRoom(100001,0,no bonus)"}},
        {QLXItem(ItemType::RoomTheme, "520011", 1), true, true, {"CompleteRoom(100002,0,no bonus)"}},
        {QLXItem(ItemType::RoomType, "510099", 1), true, false, {}},
        {QLXItem(ItemType::RoomTheme, "theme", 1), true, false, {}},
        {QLXItem(ItemType::Wonder, "30", 1), true, false, {}},
        {QLXItem(ItemType::None, "", 1), false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.Id + (c.add ? " add" : " take"));
        journal->clear();
        const bool result =
            c.add ? hub->AddAResource(c.item, "Shop") : hub->SubtractAResource(c.item, "Shop");
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(*journal, c.calls);
    }
    // Refusals in this table are plain false answers and leave no error line.
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

// The grant runs first and the earned count second, and the answer is that of the second call. A
// refused grant ends the work, so vouchers never granted are not counted as earned.
TEST_F(PlayerDatabaseDispatch, AVoucherGrantAnswersTheEarnedCountAndStopsWhenTheGrantIsRefused) {
    properties().refuse = {"AddVoucherEarned"};
    EXPECT_FALSE(hub->AddAResource(QLXItem("13", 3), "Shop"));
    // This replaces the refusal list, so AddVoucherEarned would now agree and the false answer can
    // only come from AddVoucher.
    properties().refuse = {"AddVoucher"};
    journal->clear();
    EXPECT_FALSE(hub->AddAResource(QLXItem("13", 3), "Shop"));
    EXPECT_EQ(*journal, (std::vector<std::string>{"AddVoucher(3,Shop)"}));
}

TEST_F(PlayerDatabaseDispatch, AColouredDecorationFromItemListTextCountsUnderItsDecorationId) {
    // The text reads as id, colour and count: decoration 1000000 in colour 2, once. AddItem then
    // gets the count first and the id without its colour.
    const auto items = QLXItemUtils::ParseStringToListItem("1000000_2_1");
    ASSERT_TRUE(items && items->size() == 1);
    EXPECT_TRUE(hub->AddAResource(items->front(), "Gacha"));
    EXPECT_EQ(*journal, (std::vector<std::string>{"AddItem(1,1000000)"}));
}

TEST_F(PlayerDatabaseDispatch, ARoomTheTablesDoNotKnowIsNotRecorded) {
    EXPECT_FALSE(hub->AddAResource(QLXItem(ItemType::Room, "999999", 1), "Cheat"));
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(Logged("no room 999999"));
}

TEST_F(PlayerDatabaseDispatch, IsEnoughAsksThePartAndOnlyItLogsAKindWithoutARow) {
    EXPECT_TRUE(hub->IsEnoughResource(ItemType::Coin, 5));
    // Kinds can also be given by their id text; "3" leads to energy here.
    EXPECT_TRUE(hub->IsEnoughResource("3", 2));
    EXPECT_TRUE(hub->IsEnoughResource(ItemType::Voucher, 1));
    EXPECT_EQ(*journal,
              (std::vector<std::string>{"IsEnoughCoin(5)", "IsEnoughEnergy(2)", "IsEnoughVoucher(1)"}));
    // Kinds without a row reach no part: the answer is false and the error line carries the kind
    // and the amount asked for.
    EXPECT_FALSE(hub->IsEnoughResource("1000000", 1));  // a decoration, owned or not
    EXPECT_FALSE(hub->IsEnoughResource(ItemType::Room, 1));
    EXPECT_EQ(
        log->Texts(host::LogType::Error),
        (std::vector<std::string>{"Need check new resource: Deco - 1", "Need check new resource: Room - 1"}));
}

TEST_F(PlayerDatabaseDispatch, AListIsCheckedWholeThenDoneWholeOrNotAtAll) {
    // The refused item stands in the middle on purpose: granting one by one would already have
    // added the 100 coins.
    EXPECT_FALSE(
        hub->AddListResources({QLXItem("1", 100), QLXItem(ItemType::None, "0", 1), QLXItem("2", 5)}, "Mail"));
    EXPECT_EQ(Changes(), std::vector<std::string>{}) << "nothing granted before the refused item";
    journal->clear();
    EXPECT_TRUE(hub->AddListResources({QLXItem("1", 100), QLXItem("2", 5)}, "Mail"));
    EXPECT_EQ(Changes(), (std::vector<std::string>{"AddCoin(100,Mail)", "AddGem(5,Mail)"}));
    journal->clear();
    EXPECT_FALSE(hub->SubtractListResources({QLXItem("1", 10), QLXItem("2", 0), QLXItem("3", 1)}, 0, "Shop"));
    EXPECT_EQ(Changes(), std::vector<std::string>{}) << "a count of nothing";
    properties().coin = 50;
    // The 10 coins could be paid out of 50, so the refusal comes from the gems, and the coins must
    // still be there.
    EXPECT_FALSE(hub->SubtractListResources({QLXItem("1", 10), QLXItem("2", 999)}, 0, "Shop"));
    EXPECT_EQ(Changes(), std::vector<std::string>{}) << "nothing taken before the item that cannot be paid";
    journal->clear();
    properties().coin = 50;
    EXPECT_TRUE(hub->SubtractListResources({QLXItem("1", 10)}, 0, "Shop"));
    EXPECT_EQ(Changes(), (std::vector<std::string>{"SubtractCoin(10,Shop)"}));
}

// Adds what a reload touches outside the parts: a UI manager with its loading blocker and a scene
// manager. The blocker starts hidden, so a test that finds it shown knows that the reload did it.
class PlayerDatabaseReload : public PlayerDatabaseTest {
protected:
    PlayerDatabaseReload() {
        auto* root = host::GameObject::Create("UI Root");
        auto* ui = root->AddComponent<tarn::ui::UIManager>();
        blocker = host::GameObject::Create("Loading", root->transform())->AddComponent<host::RectTransform>();
        ui->loadingObject = host::Ref<host::RectTransform>(blocker);
        blocker->gameObject()->SetActive(false);
        scenes = host::GameObject::Create("Scenes")->AddComponent<VelmoSceneManager>();
        scenes->OnChangeSceneEvent.Subscribe([this](const std::string& scene, LoadState state) {
            // One scene change can pass through several states; only Reset is noted, so a change
            // is listed once.
            if (state == LoadState::Reset) changes.push_back(scene);
        });
        MakeFakeHub();
    }
    // Completes a start-up, since ReloadData does nothing before one, then clears the journal so
    // that only the reload's lines remain.
    void Load() {
        StartInit();
        Run(300);
        ASSERT_EQ(doneCount, 1);
        journal->clear();
    }
    bool BlockerShown() const { return blocker->gameObject()->activeSelf(); }

    host::RectTransform* blocker = nullptr;
    VelmoSceneManager* scenes = nullptr;
    std::vector<std::string> changes;
};

TEST_F(PlayerDatabaseReload, DoesNothingBeforeTheLoad) {
    auto reload = hub->ReloadData(true);
    EXPECT_TRUE(reload.IsCompleted());
    EXPECT_TRUE(journal->empty());
    EXPECT_FALSE(BlockerShown());
}

// Notification is the one part that is not reloaded, and Hive comes before Inventory here, unlike
// at start-up. Holding Findout keeps the reload open long enough to see the blocker.
TEST_F(PlayerDatabaseReload, ReloadsElevenPartsBehindTheBlockerAndStaysWhenNothingChanged) {
    Load();
    ReloadOf(hub->Findout()).hold = true;
    auto reload = hub->ReloadData(true);
    EXPECT_TRUE(BlockerShown());
    // No time has passed since the call, so all eleven reloads are begun straight away, each told
    // to delete.
    EXPECT_EQ(*journal, (std::vector<std::string>{
                            "Reload Room, delete", "Reload Properties, delete", "Reload Energy, delete",
                            "Reload Hive, delete", "Reload Inventory, delete", "Reload Wonder, delete",
                            "Reload Social, delete", "Reload Tutorial, delete", "Reload IAP, delete",
                            "Reload Challenge, delete", "Reload Findout, delete"}));
    ReloadOf(hub->Findout()).release.SetResult();
    Run(100);
    EXPECT_TRUE(reload.IsCompleted());
    EXPECT_FALSE(reload.IsFaulted());
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(changes.empty());
}

TEST_F(PlayerDatabaseReload, AnyChangedPartOpensTheMenuOnItsRoomTab) {
    Load();
    // An answer of true from a part means its data changed. One such part is enough to open the
    // menu.
    ReloadOf(hub->Wonder()).answer = true;
    auto reload = hub->ReloadData(false);
    Run(100);
    EXPECT_EQ(changes, (std::vector<std::string>{"scene_menu"}));
    // The pointer form of any_cast gives null when another type is stored, so the check below
    // covers the type of the parameter before it is read.
    const auto* param = std::any_cast<UISceneMenu::Param>(&scenes->Param());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->MenuTab, UISceneMenu::MenuTab::Room);
    EXPECT_EQ(param->TargetRoomTypeId, 0);
    EXPECT_FALSE(param->ShowRewardInstant);
}

// Room reports a change while Hive fails. The failure wins: no scene is opened on half-reloaded
// data, yet the blocker is hidden so the screen does not stay covered.
TEST_F(PlayerDatabaseReload, AFailedPartReloadHidesTheBlockerFaultsAndOpensNothing) {
    Load();
    ReloadOf(hub->Hive()).fault = true;
    ReloadOf(hub->Room()).answer = true;
    auto reload = hub->ReloadData(false);
    Run(100);
    EXPECT_TRUE(reload.IsFaulted());
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Logged("the part Hive did not load"));
}

TEST_F(PlayerDatabaseTest, ARoomGrantIsRefusedWhileTheRoomRecordsAreUnreadable) {
    MakeFakeHub({{"Room", {InitOutcome::Unreadable, 0}}});
    // With the table loaded, room 100000 is known, so its refusal comes from the unreadable
    // records and not from an unknown id.
    ConfigManager::ConfigRoom().LoadFromString(testing::FixtureTables().at("ConfigRoom"));
    StartInit();
    Run(300);
    journal->clear();
    // A room, a type and a theme all end in room records, so each of the three ways in has to be
    // refused before CompleteRoom is called.
    for (const QLXItem& item :
         {QLXItem(ItemType::Room, "100000", 1), QLXItem(ItemType::RoomType, "510010", 1),
          QLXItem(ItemType::RoomTheme, "520010", 1)})
        EXPECT_FALSE(hub->AddAResource(item, "Cheat"));
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(Logged("a room grant refused: the save entry \"RoomModel\" could not be read"));
}

// Null items, null lists and an empty list all answer false, so a caller cannot take an empty
// grant for a successful one.
TEST_F(PlayerDatabaseTest, NullOrEmptyItemsAreRefused) {
    PlayerDatabase& db = MakeFakeHub();
    EXPECT_FALSE(db.AddAResource(nullptr, "Shop"));
    EXPECT_FALSE(db.SubtractAResource(nullptr, "Shop"));
    EXPECT_FALSE(db.AddListResources(nullptr, "Shop"));
    EXPECT_FALSE(db.AddListResources(QLXItemList{}, "Shop"));
    EXPECT_FALSE(db.SubtractListResources(nullptr, 0, "Shop"));
}

}  // namespace
}  // namespace velmo
