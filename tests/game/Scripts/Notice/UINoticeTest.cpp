/*
 * Checks the three notice widgets, the badge with New, Warn and gacha parts, the single-code item
 * and the any-of collection, against a running hub. Each test wires widgets to codes, lets a frame
 * start them, raises codes and looks at the objects straight after, since a raise reaches its
 * listeners before TriggerEvent returns. The later tests cover lifetimes: a widget started without
 * a hub, and widgets or plain callbacks removed or added around and during a raise.
 */
#include "game/Scripts/Notice/UINotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Notice/UINoticeCollection.h"
#include "game/Scripts/Notice/UINoticeItem.h"
#include "tests/game/Scripts/Notice/NoticeFixture.h"

namespace velmo {
namespace {

class UINoticeWidgets : public testing::NoticeFixture {
public:
    // The hub is running before each test body, so a widget finds it when it starts. The test that
    // needs no hub destroys this one first.
    UINoticeWidgets() { notices->Init(); }

    // A badge object under a widget of type W, started at the next frame.
    template <class W>
    W* MakeWidget(host::GameObject*& badge) {
        // The dot is a child of the widget's object and is destroyed with it, so a test must not
        // read the dot after destroying its widget.
        host::GameObject* root = host::DefaultControls::CreateUIObject("Widget", canvas->transform());
        badge = host::DefaultControls::CreateImage("Dot", root->transform())->gameObject();
        return root->AddComponent<W>();
    }
    UINoticeItem* MakeItem(Notice notice, host::GameObject*& badge) {
        auto* item = MakeWidget<UINoticeItem>(badge);
        // Setting the fields after AddComponent is in time, because the widget reads them when it
        // starts in the next frame. Codes and dots must therefore be set before Frame is called.
        item->_notice = notice;
        item->_objNotice = badge;
        return item;
    }
};

TEST_F(UINoticeWidgets, EveryWidgetStartsHiddenAndShowsAValueRaisedBeforeItWasMade) {
    // Raised before any widget exists, so the widgets can learn this value only from the hub's
    // cache when they start.
    notices->TriggerEvent(Notice::Hive_Unlock, 1);
    Badge quiet = MakeBadge({Notice::New_Deco}, {}, {Notice::Gacha_Available});
    Badge raised = MakeBadge({Notice::Hive_Unlock});
    host::GameObject* itemDot = nullptr;
    host::GameObject* collectionDot = nullptr;
    MakeItem(Notice::Hive_Unlock, itemDot);
    auto* collection = MakeWidget<UINoticeCollection>(collectionDot);
    // Only the second code is raised by this test, so the collection has to look past its first
    // one.
    collection->notices = {Notice::Journey, Notice::Hive_Unlock};
    collection->objNotice = collectionDot;
    Frame();

    EXPECT_FALSE(quiet.Shown() || quiet.TextShown() || quiet.GachaShown());
    EXPECT_EQ(raised.Look(), "New");
    EXPECT_EQ(raised.Text(), "N");
    EXPECT_TRUE(itemDot->activeSelf());
    EXPECT_TRUE(collectionDot->activeSelf());
}

TEST_F(UINoticeWidgets, NewComesBeforeWarnAndTheTextIsThatOfTheShownCode) {
    // Gacha_Available comes second in the warn list on purpose: the order of the list, not the
    // order of the raises, decides which warn text is shown.
    Badge badge = MakeBadge({Notice::New_Deco}, {Notice::Wonder_Unlock, Notice::Gacha_Available});
    Frame();
    struct Step {
        Notice notice;
        int value;
        std::string look, text;
    };
    // The steps build on each other. After the third, all three codes are up and New wins with
    // "N". Dropping New_Deco uncovers Wonder_Unlock's "!", and dropping that uncovers
    // Gacha_Available's "1".
    const std::vector<Step> steps = {
        {Notice::Gacha_Available, 1, "Warn", "1"},
        {Notice::New_Deco, 1, "New", "N"},
        {Notice::Wonder_Unlock, 1, "New", "N"},
        // The code just raised is not the one shown: the New badge keeps its own text, not Gacha's "1".
        {Notice::Gacha_Available, 0, "New", "N"},
        {Notice::New_Deco, 0, "Warn", "!"},  // the first active warn code
        {Notice::Gacha_Available, 1, "Warn", "!"},
        {Notice::Wonder_Unlock, 0, "Warn", "1"},
        {Notice::Gacha_Available, 0, "", ""},
    };
    for (const Step& step : steps) {
        notices->TriggerEvent(step.notice, step.value);
        SCOPED_TRACE(CellConverter::KeyText(step.notice) + " " + std::to_string(step.value));
        EXPECT_EQ(badge.Look(), step.look);
        EXPECT_EQ(badge.TextShown() ? badge.Text() : "", step.text);
    }
}

TEST_F(UINoticeWidgets, TheGachaIconFollowsItsOwnCodesWhileTheBadgeIsHidden) {
    Badge badge = MakeBadge({Notice::New_Deco}, {Notice::Hive_Unlock}, {Notice::Gacha_Available, Notice::Shop});
    Frame();
    // A value of 2 shows that the icon asks for more than zero, not for exactly 1.
    notices->TriggerEvent(Notice::Shop, 2);
    EXPECT_TRUE(badge.GachaShown());
    EXPECT_FALSE(badge.Shown() || badge.TextShown());
    notices->TriggerEvent(Notice::Gacha_Available, 1);
    // Shop falls while Gacha_Available is still up, so the icon must weigh all its codes and not
    // just the one last raised.
    notices->TriggerEvent(Notice::Shop, 0);
    EXPECT_TRUE(badge.GachaShown());
    notices->TriggerEvent(Notice::Gacha_Available, 0);
    EXPECT_FALSE(badge.GachaShown());
}

TEST_F(UINoticeWidgets, ACollectionShowsWhileAnyCodeIsAboveZeroAndAnItemFollowsItsOneCode) {
    host::GameObject* collectionDot = nullptr;
    auto* collection = MakeWidget<UINoticeCollection>(collectionDot);
    collection->notices = {Notice::Room_Challenge, Notice::Wonder_Unlock};
    collection->objNotice = collectionDot;
    host::GameObject* itemDot = nullptr;
    MakeItem(Notice::Wonder_Unlock, itemDot);
    Frame();

    struct Step {
        Notice notice;
        int value;
        bool collection, item;
    };
    // The values carry over from step to step. Room_Challenge falling to 0 leaves the collection
    // lit by Wonder_Unlock, whose -1 then hides both dots because it is not above zero. Shop
    // belongs to neither widget and changes nothing.
    for (const Step& step : std::vector<Step>{{Notice::Room_Challenge, 1, true, false},
                                              {Notice::Wonder_Unlock, 1, true, true},
                                              {Notice::Room_Challenge, 0, true, true},
                                              {Notice::Wonder_Unlock, -1, false, false},
                                              {Notice::Shop, 1, false, false}}) {
        notices->TriggerEvent(step.notice, step.value);
        EXPECT_EQ(collectionDot->activeSelf(), step.collection) << CellConverter::KeyText(step.notice);
        EXPECT_EQ(itemDot->activeSelf(), step.item) << CellConverter::KeyText(step.notice);
    }
}

TEST_F(UINoticeWidgets, AnItemMadeBeforeTheHubExistsNeverShowsAndLogsOnce) {
    // The hub has to be gone at once, before the widgets start in the next frame.
    host::Object::DestroyImmediate(notices->gameObject());
    host::GameObject* dot = nullptr;
    auto* item = MakeWidget<UINoticeItem>(dot);
    item->_objNotice = dot;  // the default code, Room_Theme_Reward
    Badge badge = MakeBadge({Notice::Room_Theme_Reward});
    // Several frames run so that a widget retrying or complaining every frame would show up as
    // extra log lines.
    Frames(3);

    // A hub that appears later is not picked up: the widgets looked for one when they started and
    // do not subscribe afterwards.
    auto* late = host::GameObject::Create("Notices")->AddComponent<NoticeManager>();
    late->Init();
    late->TriggerEvent(Notice::Room_Theme_Reward, 1);
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_FALSE(badge.Shown());
    // The whole error list is compared, so the single line is the item's and the badge beside it
    // adds none.
    EXPECT_EQ(log->Texts(host::LogType::Error),
              std::vector<std::string>{"Notice Error: Room_Theme_Reward ??? NoticeManager does not exist"});
    host::Object::DestroyImmediate(item->gameObject());  // unsubscribing without a subscription is quiet
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

TEST_F(UINoticeWidgets, ADestroyedWidgetHearsNothingMoreAndLeavesOthersSubscribed) {
    // The dots sit beside their widgets' objects, so they outlive them.
    auto dot = [&] { return host::DefaultControls::CreateImage("Dot", canvas->transform())->gameObject(); };
    host::GameObject* goneDot = dot();
    host::GameObject* keptDot = dot();
    host::GameObject* collectionDot = dot();
    auto* gone = host::GameObject::Create("Gone")->AddComponent<UINoticeItem>();
    gone->_notice = Notice::Journey;
    gone->_objNotice = goneDot;
    auto* kept = host::GameObject::Create("Kept")->AddComponent<UINoticeItem>();
    kept->_notice = Notice::Journey;
    kept->_objNotice = keptDot;
    auto* collection = host::GameObject::Create("Collection")->AddComponent<UINoticeCollection>();
    collection->notices = {Notice::Journey};
    collection->objNotice = collectionDot;
    Frame();
    host::Object::Destroy(gone->gameObject());
    host::Object::Destroy(collection->gameObject());
    // Destroy is deferred, so this frame has to pass before the two widgets are really gone and
    // unsubscribed.
    Frame();

    notices->TriggerEvent(Notice::Journey, 1);
    EXPECT_FALSE(goneDot->activeSelf());
    EXPECT_FALSE(collectionDot->activeSelf());
    // Kept follows the same code as the destroyed item, so this fails if unsubscribing one
    // listener drops the others.
    EXPECT_TRUE(keptDot->activeSelf());
}

TEST_F(UINoticeWidgets, AWidgetMayBeDestroyedOrMadeWhileACodeIsRaised) {
    host::GameObject* firstDot = nullptr;
    host::GameObject* laterDot = nullptr;
    host::GameObject* madeDot = nullptr;
    MakeItem(Notice::New_Deco, firstDot);
    UINoticeItem* later = MakeItem(Notice::New_Deco, laterDot);
    // Subscribed before both widgets start: the first raise destroys the later widget at once, before its
    // turn, and makes a new one.
    UINoticeItem* made = nullptr;
    std::vector<int> raises;
    host::GameObject* spy = host::GameObject::Create("Spy");
    notices->RegisterNotice(Notice::New_Deco, spy, [&](Notice, int v) {
        raises.push_back(v);
        // Later raises are only recorded. Without this guard the second raise would touch the
        // widget that was already destroyed and make yet another.
        if (made) return;
        host::Object::DestroyImmediate(later->gameObject());
        made = MakeItem(Notice::New_Deco, madeDot);
    });
    Frame();
    notices->TriggerEvent(Notice::New_Deco, 1);
    Frame();  // the new widget starts and hears the value it missed
    // The later widget's dot went with its object, so only the first and the new dot may be read
    // from here on.
    EXPECT_TRUE(firstDot->activeSelf());
    EXPECT_TRUE(madeDot->activeSelf());

    notices->TriggerEvent(Notice::New_Deco, 0);
    EXPECT_FALSE(firstDot->activeSelf());
    EXPECT_FALSE(madeDot->activeSelf());
    // The new widget caught up from the cached value when it started; had that been a fresh raise,
    // the spy would have recorded a third value.
    EXPECT_EQ(raises, (std::vector<int>{1, 0}));
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

TEST_F(UINoticeWidgets, ASubscriberAddedDuringARaiseHearsTheNewValueOnce) {
    std::vector<int> inner;
    bool added = false;
    notices->RegisterNotice(Notice::Shop, [&](Notice, int) {
        if (added) return;
        // Set before registering, so a nested call cannot add a second subscriber. Without the
        // flag the raise of 4 would add one more, and 4 could be recorded twice.
        added = true;
        notices->RegisterNotice(Notice::Shop, [&](Notice, int v) { inner.push_back(v); });
    });
    notices->TriggerEvent(Notice::Shop, 3);
    // The new value could reach the inner subscriber twice, from the cache when it registers and
    // from the raise still in progress; exactly one 3 is allowed.
    EXPECT_EQ(inner, std::vector<int>{3});
    notices->TriggerEvent(Notice::Shop, 4);
    EXPECT_EQ(inner, (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace velmo
