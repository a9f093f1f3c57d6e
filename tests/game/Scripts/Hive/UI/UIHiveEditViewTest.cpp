// The edit view: a tap on an owned room's shadow flies the camera in and opens edit mode once there; back
// with and without changes, empty and apply through the message boxes; Close bringing the Hive view, the
// bars, the shadows and the zoomed-out camera back; and openings that end early.
#include "game/Scripts/Hive/UI/UIHiveEditView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Network/Controllers/PlayerHive.h"
#include "game/Scripts/Network/Controllers/PlayerInventory.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "tests/game/Scripts/Hive/HiveWorldFixture.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"

namespace velmo {
namespace {

using Strings = std::vector<std::string>;
using tarn::ui::VisibilityState;

// Starts from an open hive whose home room was saved with two loose decorations, its world built
// and the Hive view up. The tests then enter edit mode by tapping, as a player would, and read the
// result through the view, the edit manager, the camera and the logged events.
class UIHiveEditViewTest : public testing::HiveWorldFixture {
protected:
    UIHiveEditViewTest() {
        StartHub();
        OpenHive();
        // The home room with a table and a plant.
        const std::string layout =
            R"({"1":[{"Info":"{\"Id\":1021001}","Position":{"X":16,"Y":19,"Z":1}},)"
            R"({"Info":"{\"Id\":1111001}","Position":{"X":3,"Y":24,"Z":1}}]})";
        // The layout has to be saved before BuildWorld, because the room's decorations come from
        // this save. Neither record names a group, so these are the decorations Loose() finds,
        // while the two ids in the list are the room's shell.
        EXPECT_TRUE(hub->Hive().UpdateRoom(0, {"2201001_0", "2301001_0"}, layout));
        Settle();
        BuildWorld();
        views->ShowView("Hive");
        Frames(30);
    }
    // Calls front() on the room list, so it needs a built world holding at least one room.
    DecoRoot* Home() { return area->ListRooms().front(); }
    // A tap on the home room's shadow, and the frames of the fly-in.
    void OpenHome(bool wait = true) {
        // With wait false only two frames pass, which leaves the edit view on top and the camera
        // still on its way. The 40 further frames are enough for the flight to end and edit mode
        // to open.
        Tap(world->Shadow({-30, -30}));
        Frames(2);
        if (wait) Frames(40);
    }
    static bool Showing(const host::Behaviour* bar) {
        const auto* anim = bar->GetComponent<tarn::ui::UIAnimationComponent>();
        // Counts a bar that is still animating in as showing, so a test need not wait for the
        // animation to finish. A bar on its way out already counts as gone.
        return anim->VisibilityState == VisibilityState::Showing || anim->VisibilityState == VisibilityState::Shown;
    }
    bool ShadowsShown() const {
        // One hidden shadow is enough for false, so a false result means that not all are shown
        // rather than that all are hidden. An empty list gives true.
        for (HiveRoomShadow* shadow : world->Shadows())
            if (!shadow->gameObject()->activeSelf()) return false;
        return true;
    }
    // The home room's decorations that belong to no group.
    std::vector<Deco*> Loose() {
        std::vector<Deco*> found;
        for (Deco* deco : Home()->GetAllChilds()) {
            // A decoration whose info does not parse is skipped, not counted as loose.
            const auto info = deco->ParseInfo<HiveDecoInfo>();
            if (info && info->GroupId.empty()) found.push_back(deco);
        }
        return found;
    }
    // Every decoration the inventory holds.
    int Held() {
        int n = 0;
        // Sums the counts, not the entries: two ids held 3 and 1 times give 4.
        for (const auto& [id, count] : hub->Inventory().ReadOnlyAllItems()) n += count;
        return n;
    }
    // Null both when no popup is open and when the top one is of another type, so a null check
    // covers the two cases.
    tarn::ui::UIMessageBox* Box() { return dynamic_cast<tarn::ui::UIMessageBox*>(TopPopup()); }
    // Returns whole event strings whose argument list starts with the name. The match is on the
    // opening bracket plus a prefix, so a longer event name beginning the same way would be found
    // too.
    Strings EventNames(const std::string& name) const {
        Strings found;
        for (const std::string& event : Events())
            if (event.find("(" + name) != std::string::npos) found.push_back(event);
        return found;
    }
};

TEST_F(UIHiveEditViewTest, ATapOnTheHomeRoomFliesInAndOpensEditModeOnceThere) {
    const float zoomBefore = panZoom->Zoom();
    // If the camera already stood at the edit zoom, the zoom check after the flight would prove
    // nothing.
    ASSERT_GT(zoomBefore, UIHiveEditView::kEditCameraZoom);
    OpenHome(false);
    // These checks must come before the next 40 frames: the view is already shown and the bars are
    // leaving, but the view is not ready and no room is being edited.
    ASSERT_TRUE(Shows(UIHiveEditView::kViewName));
    EXPECT_FALSE(editView->IsReady());
    EXPECT_FALSE(Showing(bottomMenu));
    EXPECT_FALSE(Showing(topBar));
    EXPECT_EQ(editManager->CurrentRoom(), nullptr) << "edit mode waits for the camera";
    EXPECT_TRUE(EventNames("edit_hive_room").empty());
    editView->OnButtonBackClick();  // inert while the camera flies
    Frames(2);
    EXPECT_TRUE(Shows(UIHiveEditView::kViewName));

    Frames(40);
    EXPECT_TRUE(editView->IsReady());
    EXPECT_FLOAT_EQ(panZoom->Zoom(), UIHiveEditView::kEditCameraZoom);
    // The camera and the move area are measured from the same floor point: the camera ends at that
    // point plus the zoom-in offset, the area's middle at the point itself.
    const host::Vector2 floor = IsoWorld::IsoToWorld(Home()->CenterBottomIsoPosition());
    const host::Vector3 at = panZoom->camera()->transform()->position();
    EXPECT_NEAR(at.x, floor.x + HiveEditViewBuilder::kZoomInOffset.x, 0.01f);
    EXPECT_NEAR(at.y, floor.y + HiveEditViewBuilder::kZoomInOffset.y, 0.01f);
    const host::Vector3 middle = (moveArea->Min() + moveArea->Max()) * 0.5f;
    EXPECT_NEAR(middle.x, floor.x, 0.01f) << "the move area is centred on the floor itself and recomputed";
    EXPECT_NEAR(middle.y, floor.y, 0.01f);
    EXPECT_TRUE(panZoom->EnableMoveArea);
    EXPECT_FALSE(ShadowsShown());
    EXPECT_EQ(editManager->CurrentRoom(), Home());
    EXPECT_EQ(editView->TxtShoppingCount()->text(), "0");
    // The event was absent during the flight and is logged once now, so it marks the start of
    // editing and not the tap.
    EXPECT_EQ(EventNames("edit_hive_room").size(), 1u);
}

TEST_F(UIHiveEditViewTest, TheCounterFollowsTheShoppingTotal) {
    OpenHome();
    // The total is set directly on the recording, without a purchase, so only the link from the
    // recording to the counter is tested, upwards and back to zero.
    editRecording->SetTotalShoppingCount(3);
    EXPECT_EQ(editView->TxtShoppingCount()->text(), "3");
    editRecording->SetTotalShoppingCount(0);
    EXPECT_EQ(editView->TxtShoppingCount()->text(), "0");
}

TEST_F(UIHiveEditViewTest, BackWithoutChangesClosesAtOnceAndBringsTheHomeBack) {
    OpenHome();
    editView->OnButtonBackClick();
    EXPECT_EQ(Box(), nullptr) << "nothing to confirm";
    // The closing needs frames too: the bars and shadows come back and the camera zooms out to its
    // maximum.
    Frames(40);
    EXPECT_TRUE(Shows("Hive"));
    EXPECT_FALSE(Shows(UIHiveEditView::kViewName));
    EXPECT_FALSE(editView->IsReady());
    EXPECT_TRUE(Showing(bottomMenu));
    EXPECT_TRUE(Showing(topBar));
    EXPECT_TRUE(ShadowsShown());
    EXPECT_FALSE(panZoom->EnableMoveArea);
    EXPECT_FLOAT_EQ(panZoom->Zoom(), panZoom->ZoomMax());
}

TEST_F(UIHiveEditViewTest, BackWithChangesAsksAndNoKeepsEditing) {
    OpenHome();
    const std::size_t placed = Loose().size();
    // With nothing placed, the later check that the room is empty would pass without a change
    // having been kept.
    ASSERT_GT(placed, 0u);
    // Goes straight to the manager instead of through the empty button, so no question about
    // emptying opens and the next message box is the one about leaving.
    editManager->Empty();
    ASSERT_TRUE(editManager->HasChange());
    editView->OnButtonBackClick();
    Frames(30);
    tarn::ui::UIMessageBox* box = Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->MessageBoxParameter()->MessageTitle, "");
    EXPECT_EQ(box->MessageBoxParameter()->MessageBody, "Leave without saving your changes?");
    EXPECT_EQ(box->MessageBoxParameter()->MessageBoxType, tarn::ui::UIMessageBox::MessageBoxType::Yes_No);
    box->OnNoClick();
    Frames(30);
    // No closes only the box. The view stays ready and the room stays empty, so declining neither
    // reverts nor saves.
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(Shows(UIHiveEditView::kViewName));
    EXPECT_TRUE(editView->IsReady());
    EXPECT_TRUE(Loose().empty()) << "every change kept";
    EXPECT_TRUE(editManager->HasChange());
}

TEST_F(UIHiveEditViewTest, BackWithChangesAndYesThrowsThemAwayAndReturnsToTheHiveTab) {
    OpenHome();
    // Counted before emptying, as the number the rebuilt room has to reach again.
    const std::size_t placed = Loose().size();
    editManager->Empty();
    editView->OnButtonBackClick();
    Frames(30);
    ASSERT_TRUE(Box());
    Box()->OnYesClick();
    Frames(60);
    // The room is rebuilt after the view has closed, so the loose decorations are counted only
    // once that work has settled.
    Settle();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(Shows("Hive"));
    EXPECT_FALSE(Shows(UIHiveEditView::kViewName));
    EXPECT_EQ(Loose().size(), placed) << "the room rebuilt from its save";
    EXPECT_TRUE(Showing(bottomMenu));
    EXPECT_TRUE(ShadowsShown());
}

TEST_F(UIHiveEditViewTest, ApplyWithoutPurchasesSavesTheRoomAndReturnsToTheHiveTab) {
    OpenHome();
    // Both counts are taken before Empty(), since the decorations it removes are expected in the
    // inventory afterwards. With two placed, Held() must end 2 higher.
    const int inventoryBefore = Held();
    const std::size_t placed = Loose().size();
    editManager->Empty();
    editView->OnButtonApplyClick();
    Frames(40);
    Settle();
    EXPECT_TRUE(Shows("Hive"));
    EXPECT_FALSE(Shows(UIHiveEditView::kViewName));
    EXPECT_EQ(Held(), inventoryBefore + static_cast<int>(placed)) << "every decoration back in the inventory";
    const std::string saved = hive().GetRoomModel(0)->DecoJson;
    // Adds one failure for each decoration left, with its name, where a size check would give only
    // a number.
    for (const Deco* deco : Loose()) ADD_FAILURE() << "still placed: " << deco->gameObject()->name();
    // Searches the saved text for the raw ids, so the save itself is checked and not just the
    // scene.
    EXPECT_EQ(saved.find("1021001"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("1111001"), std::string::npos) << saved;
    EXPECT_FALSE(tarn::ui::UIManager::GetTopVisiblePopup()) << "nothing to buy, no checkout";
}

TEST_F(UIHiveEditViewTest, EmptyAsksFirstAndOnlyYesLogsIt) {
    OpenHome();
    editView->OnButtonEmptyClick();
    Frames(30);
    tarn::ui::UIMessageBox* box = Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->MessageBoxParameter()->MessageTitle, "");
    EXPECT_EQ(box->MessageBoxParameter()->MessageBody, "Take every decoration out of this room?");
    EXPECT_EQ(box->MessageBoxParameter()->MessageBoxType, tarn::ui::UIMessageBox::MessageBoxType::Yes_No);
    box->OnNoClick();
    Frames(30);
    // Compares with the old pointer, so this passes when no box is open and also when a different
    // one is.
    EXPECT_NE(Box(), box);
    EXPECT_TRUE(EventNames("empty_decor").empty());
    editView->OnButtonEmptyClick();
    Frames(30);
    // This is the second box, opened by the second click. The first was answered with No and must
    // not be used again.
    Box()->OnYesClick();
    Frames(30);
    EXPECT_EQ(Box(), nullptr);
    // Comparing the whole list proves a single event after two clicks and two answers, so neither
    // asking nor No logs one.
    EXPECT_EQ(EventNames("empty_decor"), Strings{"UmCustomEvent(empty_decor,<none>)"});
    EXPECT_TRUE(Loose().empty());
    EXPECT_TRUE(Shows(UIHiveEditView::kViewName)) << "emptying stays in edit mode";
}

TEST_F(UIHiveEditViewTest, AViewShownWithoutARoomStaysOutOfEditMode) {
    // A plain UIParam names no room. The view still opens, but it logs the problem and never
    // becomes ready, even after as many frames as a full fly-in takes.
    views->ShowView(UIHiveEditView::kViewName, std::make_shared<tarn::ui::UIParam>());
    Frames(40);
    EXPECT_FALSE(editView->IsReady());
    EXPECT_EQ(editManager->CurrentRoom(), nullptr);
    EXPECT_TRUE(log->Contains("HiveEdit: shown without a room to edit"));
}

TEST_F(UIHiveEditViewTest, LeavingDuringTheFlyInStartsNoEditMode) {
    OpenHome(false);
    views->ShowView("Hive");
    // Waits as long as a whole flight, so a callback left over from the abandoned fly-in would
    // have had time to open edit mode or log its event.
    Frames(40);
    EXPECT_FALSE(editView->IsReady());
    EXPECT_EQ(editManager->CurrentRoom(), nullptr);
    EXPECT_TRUE(EventNames("edit_hive_room").empty());
}

}  // namespace
}  // namespace velmo
