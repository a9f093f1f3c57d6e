// The room scene's view switch over a view manager holding the three room views.
#include "game/Scripts/UI/Room/UIRoomViewManager.h"

#include <gtest/gtest.h>

#include "tests/ui-framework/UI/UIView/UIViewFixture.h"

namespace velmo {
namespace {

using Type = UIRoomViewManager::RoomViewType;
using tarn::ui::VisibilityState;

// Builds a manager with three views whose names are the ones ViewName returns, since the names
// connect a room view type to its view.
class UIRoomViewManagerTest : public tarn::ui::testing::UIViewFixture {
protected:
    UIRoomViewManagerTest() {
        manager = Build({{"RoomPlay"}, {"RoomCompleted"}, {"RoomCards"}});
        rooms = host::GameObject::Create("Room Views")->AddComponent<UIRoomViewManager>();
        rooms->SetViewManager(manager);
        // Lets the components start before a test asks for a view.
        Frame(0.05);
    }
    // Releases the engine while the fixture's other members still exist, so the objects it holds
    // can use them as they are destroyed.
    ~UIRoomViewManagerTest() override { engine.reset(); }

    UIRoomViewManager* rooms = nullptr;
};

TEST_F(UIRoomViewManagerTest, EachKindIsTheViewOfItsName) {
    // Fixes the numeric values too, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(Type::RoomPlay), 0);
    EXPECT_EQ(static_cast<int>(Type::RoomCompleted), 1);
    EXPECT_EQ(static_cast<int>(Type::RoomCards), 2);
    EXPECT_EQ(UIRoomViewManager::ViewName(Type::RoomPlay), "RoomPlay");
    EXPECT_EQ(UIRoomViewManager::ViewName(Type::RoomCompleted), "RoomCompleted");
    EXPECT_EQ(UIRoomViewManager::ViewName(Type::RoomCards), "RoomCards");
    EXPECT_EQ(UIRoomViewManager::Instance(), rooms);
}

TEST_F(UIRoomViewManagerTest, ShowingOneHidesTheOthersAndHideAllLeavesTheCards) {
    rooms->ShowView(Type::RoomCards);
    Frame(0.05);
    // Waits slightly longer than the show animation, so the view is checked when it has settled.
    RealSeconds(kShowSeconds + 0.05);
    EXPECT_TRUE(rooms->IsViewVisible(Type::RoomCards));

    rooms->ShowView(Type::RoomPlay);
    Frame(0.05);
    RealSeconds(kShowSeconds + 0.05);
    EXPECT_TRUE(rooms->IsViewVisible(Type::RoomPlay));
    EXPECT_FALSE(rooms->IsViewVisible(Type::RoomCards)) << "hidden, animated";
    EXPECT_EQ(StateOf("RoomCards"), VisibilityState::Hidden);

    // Showing the cards already hides RoomPlay. HideAllViews must then leave the cards up, so
    // despite its name it does not cover that view.
    rooms->ShowView(Type::RoomCards);
    RealSeconds(kShowSeconds + 0.1);
    rooms->HideAllViews();
    RealSeconds(kHideSeconds + 0.1);
    EXPECT_FALSE(rooms->IsViewVisible(Type::RoomPlay));
    EXPECT_TRUE(rooms->IsViewVisible(Type::RoomCards));

    // The flag skips the animation, which is why no time passes before the check.
    rooms->HideView(Type::RoomCards, true);
    EXPECT_FALSE(rooms->IsViewVisible(Type::RoomCards)) << "an instant hide is over at once";
}

// Replaces the manager with one that knows only RoomPlay. Asking for another view logs its name,
// counts as not visible and shows nothing in its place.
TEST_F(UIRoomViewManagerTest, AViewThatIsNotRegisteredOnlyLogs) {
    tarn::ui::UIViewManager* bare = Build({{"RoomPlay"}});
    rooms->SetViewManager(bare);
    Frame(0.05);
    rooms->ShowView(Type::RoomCompleted);
    EXPECT_TRUE(log->Contains("No ViewController with name RoomCompleted"));
    EXPECT_FALSE(rooms->IsViewVisible(Type::RoomCompleted));
    EXPECT_FALSE(rooms->IsViewVisible(Type::RoomPlay));
}

}  // namespace
}  // namespace velmo
