// The Wonder tab on the real menu scene: the stored pair and its daily rollover on the manual clock, the
// two cards' percentages, looks and taps, the countdown and the info bubble.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderIcon.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderResultDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardReviewDlg.h"
#include "game/Scripts/UI/Room/UITooltipManager.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/input/Input.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/MainMenu/Wonder/WonderViewFixture.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"

namespace velmo {
namespace {

using WonderView = UIMainMenuWonderView;

// A saved wonder room: the room, then `counted` grouped, movable decorations of which `placed` are filled,
// and the records that never count (static, ungrouped, without info).
std::string RoomJson(int placed, int counted) {
    // Builds the text a saved room would hold. Each decoration keeps its Info as JSON inside a
    // JSON string, so the inner quotes carry a backslash that must survive into the text. Items
    // below `placed` get a FillIndex and the rest go without one, so RoomJson(7, 9) gives nine
    // countable items of which seven are filled.
    std::string decos;
    for (int i = 0; i < counted; ++i) {
        const std::string fill = i < placed ? R"(,\"FillIndex\":)" + std::to_string(i) : "";
        decos += R"({"Info":"{\"Id\":)" + std::to_string(2000 + i) + fill + R"(}","Group":1},)";
    }
    // The static and the ungrouped record both carry a FillIndex, so a tally that forgot either
    // filter would come out too high on both sides. Every earlier entry ends in a comma and the
    // last of these has none, which keeps the array valid even when `counted` is 0.
    decos += R"({"Info":"{\"Id\":3000,\"IsStatic\":true,\"FillIndex\":0}","Group":1},)";
    decos += R"({"Info":"{\"Id\":3001,\"FillIndex\":0}"},)";
    decos += R"({"Group":2})";
    // The room itself sits under "0" and has a group too, yet RoomJson(0, 0) must tally to 0 of 0,
    // so the list under "0" stays out of the count.
    return R"({"0":[{"Info":"{\"Id\":1}","Size":{"X":6,"Y":6,"Z":1},"Group":1}],"1":[)" + decos + "]}";
}

// ---- the stored record ----

TEST(WonderData, ReadsThePairAndRefusesWhatWouldIndexPastIt) {
    // Reading and writing must mirror each other exactly, key order included, because the other
    // tests compare the stored text as a whole string.
    const auto read = WonderView::WonderData::FromJson(R"({"WondersID":[600001,600002],"LastDay":9254})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->WondersID, (std::vector<int>{600001, 600002}));
    EXPECT_EQ(read->LastDay, 9254);
    EXPECT_EQ(read->ToJson(), R"({"WondersID":[600001,600002],"LastDay":9254})");
    // A whole number written as 600001.0 is accepted as an id, while 1.5 in the list below is
    // refused, so the check is on the value and not on how the number is spelled.
    EXPECT_TRUE(WonderView::WonderData::FromJson(R"({"WondersID":[600001.0,600002],"LastDay":9254})"));
    // The refused records cover text that is no JSON, a root that is no object, a list with fewer
    // than two ids, a missing list, wrong types in either field, a fraction and 99999999999, which
    // is beyond a 32-bit int. Code that takes WondersID[0] and [1] relies on this refusal.
    for (const char* bad : {"", "not json", "null", "[600001,600002]", R"({"WondersID":[600001],"LastDay":9254})",
                            R"({"WondersID":[],"LastDay":9254})", R"({"LastDay":9254})",
                            R"({"WondersID":["600001","600002"],"LastDay":9254})",
                            R"({"WondersID":[600001,600002],"LastDay":"9254"})",
                            R"({"WondersID":600001,"LastDay":9254})", R"({"WondersID":[600001,1.5],"LastDay":9254})",
                            R"({"WondersID":[600001,99999999999],"LastDay":9254})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(WonderView::WonderData::FromJson(bad));
    }
}

// An empty result and a pair of zeros mean different things here: the first says the text could
// not be read as a room, the second that a readable room has nothing to count. An empty Info is
// therefore skipped, not treated as damage.
TEST(WonderPercent, CountsGroupedMovableDecorationsAndTheFilledOnes) {
    EXPECT_EQ(UIMainMenuWonderItem::PlacedOfCounted(RoomJson(7, 9)), (std::pair{7, 9}));
    EXPECT_EQ(UIMainMenuWonderItem::PlacedOfCounted(RoomJson(0, 0)), (std::pair{0, 0}));
    EXPECT_EQ(UIMainMenuWonderItem::PlacedOfCounted(R"({"1":[{"Info":"","Group":1}]})"), (std::pair{0, 0}));
    // Valid JSON of the wrong shape counts as damaged as well: an array at the root, an object
    // where the decoration list belongs, or a group that is text.
    for (const char* damaged : {"", "{", "[]", R"({"1":{"Info":"x"}})", R"({"1":[{"Group":"one"}]})"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(UIMainMenuWonderItem::PlacedOfCounted(damaged));
    }
    // 13500 seconds are 3 * 3600 + 45 * 60, hence "3h 45m". Thirty seconds hold no full minute,
    // but the text does not fall to "0m"; one minute is the lowest it shows here.
    EXPECT_EQ(UIMainMenuWonderItem::TimeText(13500), "3h 45m");
    EXPECT_EQ(UIMainMenuWonderItem::TimeText(30), "1m");
}

// ---- on the menu scene ----

class WonderViewTest : public testing::WonderViewFixture {
protected:
    // From here on the channel's calls are recorded.
    void RecordEvents() {
        // The raw pointer is taken before the move, because the manager owns the recorder
        // afterwards and the local unique_ptr is empty. IsLogin is set after the swap, so it lands
        // on the instance that will receive the events.
        auto backEnd = std::make_unique<VeySDK::testing::RecordingVeySDKInterface>();
        fake = backEnd.get();
        VeySDK::VeySDKManager::ResetForTests(std::move(backEnd));
        VeySDK::VeySDKManager::Instance()->IsLogin = true;
    }
    std::vector<std::string> Events(const std::string& name) const {
        // The search text ends in a comma after the name, so asking for one event does not also
        // return another whose name merely starts the same. Before RecordEvents has run the answer
        // is an empty list.
        std::vector<std::string> found;
        if (fake)
            for (const std::string& call : fake->calls)
                if (call.rfind("UmCustomEvent(" + name + ",", 0) == 0) found.push_back(call);
        return found;
    }

    // Borrowed from the SDK manager, which owns the recorder; null until RecordEvents is called.
    VeySDK::testing::RecordingVeySDKInterface* fake = nullptr;
};

// The wonder is saved before the tab is opened, so the test can tell writing a first pair from a
// rollover: a rollover would have wiped that save. One filled of three gives 100 / 3, cut to 33%,
// and from 10:00 there are 14 hours, or 50400 seconds, to midnight.
TEST_F(WonderViewTest, TheFirstShowingWritesTheFirstPairForTodayAndShowsBothCards) {
    LoadUnlocked();
    hub().Wonder().SaveWonder(600001, 0, RoomJson(1, 3), 0, 0, 0);
    WonderView* view = OpenTab();
    ASSERT_TRUE(view);
    EXPECT_EQ(Stored(), Pair(600001, 600002, 9254));
    EXPECT_TRUE(hub().Wonder().GetWonderClone(600001)) << "no rollover on the first day";
    EXPECT_EQ(LogCount("Problem Happend"), 0);
    ASSERT_TRUE(Card(0) && Card(1));
    EXPECT_EQ(Card(0)->Record()->Id, 600001);
    EXPECT_EQ(Card(1)->Record()->Id, 600002);
    EXPECT_EQ(Card(0)->CardStatus(), WonderView::Status::CloseIn);
    EXPECT_EQ(Card(1)->CardStatus(), WonderView::Status::OpenIn);
    EXPECT_EQ(Card(0)->Bound().txtWonderName->text(), "Coral Lighthouse");
    EXPECT_EQ(Card(0)->Bound().txtInspriedName->text(), "Inspired by Pharos of Alexandria");
    EXPECT_EQ(Card(0)->Bound().txtPercent->text(), "33%");
    EXPECT_TRUE(view->CountdownRunning());
    EXPECT_NEAR(view->RemainSecond(), 14 * 3600, 1) << "from 10:00 local";
}

// One open view serves all the cases. Each case puts its own pair in the store, sets the clock and
// calls SetupWonderData directly, which reads the store again, so no case depends on the pair the
// one before it left.
TEST_F(WonderViewTest, TheRolloverMovesThePairOneStepWrapsMendsAndWipesOnlyWhenTheDayChanged) {
    LoadUnlocked();
    WonderView* view = OpenTab();
    ASSERT_TRUE(view);
    // The highest id comes from the loaded table, so the wrap cases stay right when wonders are
    // added to it.
    const int last = LastWonder();
    struct Case {
        std::string stored;
        int day;
        std::string expected;
        bool problem;
        bool wiped;
    };
    // In a broken pair the first id decides. From 600001 and 600003 the next day gives 600002 and
    // its successor 600003, with one problem line; from the last id and 600002 it gives 600001 and
    // 600002. A sound pair moves on without that line, and the last id followed by the first one
    // counts as sound.
    const Case cases[] = {
        {Pair(600001, 600002, 9254), 9255, Pair(600002, 600003, 9255), false, true},
        {Pair(last - 1, last, 9254), 9255, Pair(last, 600001, 9255), false, true},
        {Pair(last, 600001, 9255), 9256, Pair(600001, 600002, 9256), false, true},  // the wrap is sound
        {Pair(600001, 600003, 9254), 9255, Pair(600002, 600003, 9255), true, true},
        {Pair(last, 600002, 9254), 9255, Pair(600001, 600002, 9255), true, true},
        {Pair(600001, 600002, 9244), 9254, Pair(600002, 600003, 9254), false, true},  // ten days: one step
        {Pair(600002, 600003, 9255), 9254, Pair(600002, 600003, 9255), false, false},  // the clock set back
        {Pair(600002, 600003, 9254), 9254, Pair(600002, 600003, 9254), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + " on day " + std::to_string(c.day));
        // Saved afresh in each case, because an earlier rollover has removed it. In the second
        // case 600002 belongs to neither the old nor the new pair and must still go, so the wipe
        // is not limited to the wonders on the cards.
        hub().Wonder().SaveWonder(600002, 0, RoomJson(1, 3), 0, 0, 0);
        Store(c.stored);
        At(c.day, 9, 30);
        // The log keeps growing across the cases, so the count is taken before the call and only
        // the difference is compared.
        const int problems = LogCount("Problem Happend");
        view->SetupWonderData();
        EXPECT_EQ(Stored(), c.expected);
        // The view's own copy and the saved text must agree. If they drifted apart, the cards
        // would show one pair while the next start read another.
        EXPECT_EQ(view->Data().ToJson(), c.expected);
        EXPECT_EQ(LogCount("Problem Happend") - problems, c.problem ? 1 : 0);
        EXPECT_EQ(!hub().Wonder().GetWonderClone(600002), c.wiped);
        EXPECT_FALSE(view->allow_reset);
    }
}

// An unreadable record leads to the same pair as a first start, dated today, and never to a
// missing tab. The four texts fail for different reasons: no JSON at all, one id, ids as text, and
// a day that is a list.
TEST_F(WonderViewTest, AnUnreadableRecordIsMadeAnewWithOneLineAndUnknownIdsShowNoCard) {
    LoadUnlocked();
    WonderView* view = OpenTab();
    ASSERT_TRUE(view);
    for (const char* bad : {"not json", R"({"WondersID":[600001],"LastDay":9254})",
                            R"({"WondersID":["a","b"],"LastDay":9254})", R"({"WondersID":[1,2],"LastDay":[]})"}) {
        SCOPED_TRACE(bad);
        Store(bad);
        const int lines = LogCount("the stored wonder pair is unreadable");
        view->SetupWonderData();
        EXPECT_EQ(LogCount("the stored wonder pair is unreadable") - lines, 1);
        EXPECT_EQ(Stored(), Pair(600001, 600002, 9254));
    }
    // Ids the table lacks: kept, no card; at the next day they wrap to the first wonder.
    Store(Pair(700001, 700002, 9254));
    // The stored day is still today, so the unknown ids stay in the record, and SetupConfig then
    // finds no row for either of them. An id without a row must be left out of ConfigWonders,
    // since a card has nothing to show for it.
    view->SetupWonderData();
    view->SetupConfig();
    EXPECT_TRUE(view->ConfigWonders().empty());
    At(9255, 8, 0);
    // Both unknown ids end at the first wonder, so the pair holds 600001 twice. Code that reads a
    // pair must therefore not take its two ids to be different.
    view->SetupWonderData();
    EXPECT_EQ(Stored(), Pair(600001, 600001, 9255));
}

// The first showing fills two cards. The store is then changed and the menu opened anew, so the
// second showing has one usable row, and the view is fetched again because it belongs to the new
// menu.
TEST_F(WonderViewTest, ALaterShowingWithFewerRowsSetsTheListCount) {
    LoadUnlocked();
    ASSERT_TRUE(OpenTab());
    ASSERT_TRUE(Card(1));
    Store(Pair(600001, 700002, 9254));  // the second id without a row
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    WonderView* view = OpenTab();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ConfigWonders().size(), 1u);
    // The list's count has to follow ConfigWonders. Left at two, the list would ask for a card at
    // index 1, where there is no row.
    EXPECT_EQ(view->Scroll()->itemCount(), 1);
    ASSERT_TRUE(Card(0));
    EXPECT_FALSE(Card(1));
    view->SkipTime();  // a refresh of the shown cards with the shorter list
    Run(5);
    EXPECT_EQ(LogCount("Skip Time! You better call me from some sort of button!"), 1);
    // SkipTime moves the pair although the date has not changed, and LastDay stays 9254. The
    // stored 700002 does not follow 600001, so this step also writes the one problem line counted
    // below.
    EXPECT_EQ(Stored(), Pair(600002, 600003, 9254)) << "a developer's rollover on the same day, the pair mended";
    EXPECT_EQ(LogCount("Problem Happend"), 1);
}

TEST_F(WonderViewTest, ThePercentAndTheLookFollowTheSavedWonder) {
    LoadUnlocked();
    struct Case {
        std::optional<std::string> room;  // none: no saved wonder
        bool complete;
        std::string text;
        float fill;
        const char* look;  // which of the four looks
    };
    // The text is cut down, not rounded: 7 of 9 is 77.7 and reads 77%, while the bar keeps the
    // exact fraction. 29 of 50 guards the arithmetic, since 0.58 * 100 lands just under 58 in
    // double precision and would be cut to 57. An empty room must not divide by zero, and a
    // completed wonder reads 100% even with 1 of 3 filled.
    const Case cases[] = {
        {std::nullopt, false, "0%", 0, "not done"},
        {RoomJson(7, 9), false, "77%", 7.0f / 9, "doing"},
        {RoomJson(29, 50), false, "58%", 0.58f, "doing"},
        {RoomJson(0, 0), false, "0%", 0, "not done"},
        {std::string("{damaged"), false, "0%", 0, "not done"},
        {std::string(R"(["not","a","tree"])"), false, "0%", 0, "not done"},
        {RoomJson(1, 3), true, "100%", 1, "completed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + c.look);
        // Removing the wonder first clears both the room and the completion a former case left.
        // Saving comes before completing, so the last case has a partly filled room that is marked
        // complete. Opening the menu again then makes the card read this state from scratch.
        hub().Wonder().RemoveWonder(600001);
        if (c.room) hub().Wonder().SaveWonder(600001, 0, *c.room, 0, 0, 0);
        if (c.complete) hub().Wonder().CompleteWonder(600001, 321);
        OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
        ASSERT_TRUE(OpenTab());
        UIMainMenuWonderItem* today = Card(0);
        ASSERT_TRUE(today);
        const auto& w = today->Bound();
        EXPECT_EQ(w.txtPercent->text(), c.text);
        EXPECT_NEAR(w.imgPercent->fillAmount(), c.fill, 1e-4);
        EXPECT_EQ(today->IsCompleted(), c.complete);
        const std::string look = c.look;
        // The expected sprites and colours are read from the card's own fields, so the test checks
        // which look was chosen and survives a change of artwork.
        const host::Sprite* title = look == "completed" ? today->_spriteCompleted.Get()
                                    : look == "doing"   ? today->_spriteCloseIn_Doing.Get()
                                                        : today->_spriteCloseIn_NotDo.Get();
        const host::Color colour = look == "completed" ? today->_colorCompleted
                                   : look == "doing"   ? today->_colorCloseIn_Doing
                                                       : today->_colorCloseIn_NotDo;
        EXPECT_EQ(w.imgTitle->sprite(), title);
        EXPECT_EQ(w.imgStatus->color(), colour);
        EXPECT_FALSE(w.objClock->activeSelf());
        EXPECT_TRUE(w.imgPercentProcess->activeSelf());
        // The wonder's picture stays a black silhouette while it is unfinished, and a default
        // material means it is drawn in its own colours.
        EXPECT_EQ(w.imgIconWonder->material(), look == "completed" ? host::Material() : today->_matBlack);
        EXPECT_EQ(w.btnGift->interactable(), !c.complete);
        EXPECT_EQ(w.btnGift->GetComponent<host::Image>()->sprite(),
                  c.complete ? today->_spriteGiftUnlock.Get() : today->_spriteGift.Get());
        // Only the start of the text is compared, because the time behind it depends on the clock.
        EXPECT_EQ(w.txtTime->text().rfind("Closes in ", 0), 0u) << w.txtTime->text();
    }
    // Tomorrow's card: the silhouette with its clock, no percent bar.
    UIMainMenuWonderItem* tomorrow = Card(1);
    ASSERT_TRUE(tomorrow);
    const auto& w = tomorrow->Bound();
    EXPECT_EQ(w.imgTitle->sprite(), tomorrow->_spriteOpenIn.Get());
    EXPECT_EQ(w.imgStatus->color(), tomorrow->_colorOpenIn);
    EXPECT_TRUE(w.objClock->activeSelf());
    EXPECT_FALSE(w.imgPercentProcess->activeSelf());
    EXPECT_EQ(w.imgIconWonder->material(), tomorrow->_matBlack);
    EXPECT_EQ(w.txtTime->text().rfind("Opens in ", 0), 0u) << w.txtTime->text();
}

// The clock starts thirty seconds before midnight, and the wonder is saved after the tab is open,
// so its disappearance can only come from the countdown's own rollover and not from the first
// showing.
TEST_F(WonderViewTest, WithThirtySecondsLeftItReadsOneMinuteAndRollsOverASecondAfterMidnight) {
    LoadUnlocked();
    At(kApril1, 23, 59, 30);
    WonderView* view = OpenTab();
    ASSERT_TRUE(view && Card(0));
    EXPECT_EQ(Card(0)->Bound().txtShowTime->text(), "1m");
    EXPECT_EQ(Card(0)->Bound().txtTime->text(), "Closes in 1m");
    EXPECT_EQ(Stored(), Pair(600001, 600002, 9254));
    hub().Wonder().SaveWonder(600001, 0, RoomJson(1, 3), 0, 0, 0);
    // At sixty frames a second this is 33 seconds, enough to cross midnight and leave a few
    // seconds for the rollover and the redrawn cards.
    Run(60 * 33);
    EXPECT_EQ(Stored(), Pair(600002, 600003, 9255));
    EXPECT_FALSE(hub().Wonder().GetWonderClone(600001));
    // The countdown starts again from a full day of 86400 seconds, less the few already run. The
    // card cuts that to whole minutes, so it reads 23h 59m and not 24h.
    EXPECT_GT(view->RemainSecond(), 86000);
    EXPECT_TRUE(view->CountdownRunning());
    ASSERT_TRUE(Card(0));
    EXPECT_EQ(Card(0)->Record()->Id, 600002) << "the shown cards follow";
    EXPECT_EQ(Card(0)->Bound().txtTime->text(), "Closes in 23h 59m");
    UISceneMenu::Instance()->BottomMenu()->Show("Room");
    Run(40);
    EXPECT_FALSE(view->CountdownRunning()) << "hidden, it stops counting";
}

// LoadPlayer, unlike LoadUnlocked in the other tests, leaves the wonders locked, so a tap on
// today's card must lead to the message instead of the room.
TEST_F(WonderViewTest, TheTapTable) {
    // Locked: the message, whose answer opens the Challenge view.
    LoadPlayer();
    ASSERT_TRUE(OpenTab());
    Card(0)->OnButtonClick();
    Run(30);
    auto* box = PopupNamed<tarn::ui::UIMessageBox>("MessageBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->MessageBoxParameter()->MessageTitle, "");
    EXPECT_EQ(box->MessageBoxParameter()->MessageBody, "Finish the daily challenges to open the wonders.");
    EXPECT_EQ(box->MessageBoxParameter()->MessageBoxType, tarn::ui::UIMessageBox::MessageBoxType::OK);
    // The step to the Challenge view hangs on the box's answer, so the box has to be answered
    // through its own OK handler before the view is checked.
    box->OnOKClick();
    Run(40);
    EXPECT_TRUE(ViewShown("Challenge"));
}

TEST_F(WonderViewTest, TomorrowTellsWhenItOpensAndTodaysCompletedOneShowsItsResult) {
    LoadUnlocked();
    ASSERT_TRUE(OpenTab());
    // From 20:15 to midnight are 3 hours 45 minutes, or 13500 seconds. SetupNewData works the
    // remaining time out again after the clock was moved; without it the popup would get the time
    // from when the tab was opened.
    At(kApril1, 20, 15);
    View()->SetupNewData();
    Card(1)->OnButtonClick();  // in the same frame: the seconds left exactly
    Run(30);
    UIWonderDlg* message = MessagePopup();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->ParameterAs<UIWonderDlg::Param>()->Mode, UIWonderDlg::Mode::OpenIn);
    EXPECT_EQ(message->ParameterAs<UIWonderDlg::Param>()->TimeOpenIn, 13500);
    message->OnCloseClick();
    Run(30);

    // The gift previews today's reward while it is not done.
    Card(0)->OnRewardReviewClick();
    Run(30);
    auto* review = Showing<UIWonderRewardReviewDlg>("WonderRewardReview");
    ASSERT_TRUE(review);
    EXPECT_EQ(review->ParameterAs<UIWonderRewardReviewDlg::Param>()->ConfigWonder.Id, 600001);
    review->OnCloseClick();
    Run(30);

    // Completion is set behind the menu's back, so the menu is opened again for the card to pick
    // it up. That loads a scene, which is why `finished` is cleared after it and not before.
    hub().Wonder().CompleteWonder(600001, 321);
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    ASSERT_TRUE(OpenTab());
    finished.clear();
    RecordEvents();
    // The event's context is this count read as a time from the start of 1970: 86400 + 3600 + 60 +
    // 1 seconds give the second of January at 1:01, with the last second dropped.
    clock->SetSecondsSinceBoot(90061);  // 1 day, 1 h, 1 min, 1 s
    const int lines = LogCount("this wonder is completed!");
    Card(0)->OnButtonClick();
    Run(30);
    EXPECT_EQ(LogCount("this wonder is completed!") - lines, 1);
    EXPECT_EQ(Events("preview_wonder"),
              std::vector<std::string>{R"(UmCustomEvent(preview_wonder,{"id":"600001","context":"01/02/1970 1:01"}))"});
    auto* result = Showing<UIWonderResultDlg>("WonderResult");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ParameterAs<UIWonderResultDlg::Param>()->WonderID, 600001);
    EXPECT_EQ(result->ParameterAs<UIWonderResultDlg::Param>()->CompletedTime, 321);
    result->OnCloseClick();
    Run(30);
    // The handler is called directly, past the button that is no longer interactable, so the
    // handler itself has to refuse a completed wonder.
    Card(0)->OnRewardReviewClick();
    Run(30);
    EXPECT_FALSE(Showing<UIWonderRewardReviewDlg>("WonderRewardReview")) << "nothing for a completed wonder";
    EXPECT_TRUE(finished.empty()) << "no room opened";
}

TEST_F(WonderViewTest, TheInfoButtonOpensTheBubbleThatATapCloses) {
    LoadUnlocked();
    WonderView* view = OpenTab();
    ASSERT_TRUE(view);
    UITooltipManager* bubble = UITooltipManager::Instance();
    ASSERT_TRUE(bubble);
    // A real tap on the named button, so the wiring from the scene to the handler is tested along
    // with the bubble.
    Tap(button("BtnInfo"));
    Run(40);
    EXPECT_TRUE(bubble->IsShow());
    EXPECT_EQ(bubble->TxtContent()->text(),
              "A new wonder opens every day. Fill it group by group before it closes.");
    Tap(button("Close Area"));
    Run(40);
    EXPECT_FALSE(bubble->IsShow());

    // The back key closes it too, and only it.
    Tap(button("BtnInfo"));
    Run(40);
    ASSERT_TRUE(bubble->IsShow());
    // The key is held for one step and then released, so that the press is seen once; a key left
    // down would carry over into the rest of the test.
    host::Input::InjectKey(host::KeyCode::Escape, true);
    Run(1);
    host::Input::InjectKey(host::KeyCode::Escape, false);
    Run(40);
    EXPECT_FALSE(bubble->IsShow());
    // The box may never have been created or may exist hidden, and both mean that the back key was
    // used up by the bubble.
    auto* box = PopupNamed<tarn::ui::UIMessageBox>("MessageBox");
    EXPECT_TRUE(!box || box->VisibilityState() == tarn::ui::VisibilityState::Hidden) << "no quit prompt";
}

// The road: today's card into its room, a group played, home by the room's back button (saved), and the
// card showing the progress.
TEST_F(WonderViewTest, TodaysCardLeadsIntoItsRoomAndShowsTheProgressOnTheWayBack) {
    LoadUnlocked();
    ASSERT_TRUE(OpenTab());
    EXPECT_EQ(Card(0)->Bound().txtPercent->text(), "0%");
    finished.clear();
    RecordEvents();
    // Tapped through the button on purpose: the events and the loaded scene then prove the whole
    // way from the card to the room, with the id of today's wonder carried along.
    Tap(Card(0)->Bound().btnLogSelectContent->gameObject());
    RunUntilFinished();
    Run(40);
    EXPECT_EQ(finished, std::vector<std::string>{"scene_room"});
    EXPECT_EQ(Events("open_wonder_room"),
              std::vector<std::string>{R"(UmCustomEvent(open_wonder_room,{"id":"600001"}))"});
    ASSERT_TRUE(wonder());
    EXPECT_EQ(room()->WonderId(), 600001);
    room()->OnClickResumeGame();
    Run(70);
    FinishTurn(20);
    ClaimReward();
    UIWonderDlg* message = MessagePopup();
    ASSERT_TRUE(message);
    Tap(message->Bound().btnContinue->gameObject());
    Run(30);
    // One more decoration after the claimed turn, so leaving has to save a turn that is only begun
    // as well as the finished one.
    FillOne();
    wonder()->scene().viewRoomPlay->OnBackToMenuClick();
    Run(30);
    message = MessagePopup();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->ParameterAs<UIWonderDlg::Param>()->Mode, UIWonderDlg::Mode::Pause);
    // Cleared a second time, so that the list checked below holds the way home alone.
    finished.clear();
    Tap(message->Bound().btnBackToHome->gameObject());
    RunUntilFinished();
    Run(20);
    EXPECT_EQ(finished, std::vector<std::string>{"scene_menu"});
    EXPECT_TRUE(ViewShown("Wonder"));
    ASSERT_TRUE(SavedWonder().is_object());
    // The expected percentage is worked out from the room that was really saved, with the same
    // whole-number division the card's text follows. The test therefore does not depend on how
    // many decorations the wonder has, and the check for a second value above 0 protects that
    // division.
    const auto tally = UIMainMenuWonderItem::PlacedOfCounted(SavedWonder()["RoomJson"].get<std::string>());
    ASSERT_TRUE(tally && tally->second > 0);
    ASSERT_TRUE(Card(0));
    EXPECT_EQ(Card(0)->Bound().txtPercent->text(), std::to_string(tally->first * 100 / tally->second) + "%");
    EXPECT_GT(Card(0)->Percent(), 0);
    EXPECT_EQ(Card(0)->Bound().imgTitle->sprite(), Card(0)->_spriteCloseIn_Doing.Get());
}

}  // namespace
}  // namespace velmo
