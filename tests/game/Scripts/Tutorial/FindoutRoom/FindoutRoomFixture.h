#pragma once
// FindoutRoomFixture: a player who has finished the basic tutorial, headless through the real login, menu
// and room scenes: into the menu, the Challenge view's find-out tab and its free card, up to the find-out
// room's first step; with taps on the room's decos as a finger makes them.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutorialFindoutRoomBuilder.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialHand.h"
#include "host/input/Input.h"
#include "host/render/SpriteRenderer.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomTapHits.h"
#include "tests/game/Scripts/Tutorial/SecondRoom/SecondRoomFixture.h"

namespace velmo::testing {

class FindoutRoomFixture : public SecondRoomFixture, protected RoomTapHits {
protected:
    static constexpr const char* kBasicTutorialDone = R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true}})";

    // Login and Play into the menu, on the Room view.
    void OpenMenu() {
        PutSave("TutorialModel", kBasicTutorialDone);
        OpenLogin();
        Tap(playButton());
        RunUntilFinished();
        ASSERT_EQ(finished, std::vector<std::string>{"scene_menu"});
        finished.clear();
        Run(30);
    }
    void ShowMenuView(const char* view) {
        TutLinkerSceneMenu* menu = TutLinkerSceneMenu::Current();
        ASSERT_TRUE(menu && menu->BottomMenuUI);
        menu->BottomMenuUI->Show(view);
        Run(40);
    }
    // The Challenge view's find-out tab, its card's play, and the room scene's load to its end.
    void PlayTheFindoutCard() {
        ShowMenuView("Challenge");
        TapStepButton("BtnFindout");
        TapStepButton("BtnPlay");
        for (int i = 0; i < 900 && finished.empty(); ++i) Run(1);
        ASSERT_EQ(finished, std::vector<std::string>{"scene_room"});
        finished.clear();
    }
    // Into the find-out room at its bed tap, the step's half second passed.
    void OpenTheFindoutRoom() {
        OpenMenu();
        ASSERT_FALSE(HasFatalFailure());
        PlayTheFindoutCard();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(linker());
        ASSERT_EQ(step(), "FindoutRoomBedTap");
        Run(45);
    }

    // The bed found, the hint step's button tapped, up to the hinted find with its half second passed.
    void ToTheHintedFind() {
        ASSERT_TRUE(TapEntry(TutorialFindoutRoomBuilder::kBedIndex));
        ASSERT_TRUE(WaitForStep("FindoutRoomHint"));
        TapStepButton("Hint");
        ASSERT_TRUE(WaitForStep(TutorialFindoutRoomBuilder::kHintedFindStep));
        Run(60);
    }
    PlayerDatabase& hub() { return *PlayerDatabase::Instance(); }
    bool HandShown() const { return manager->Hand->gameObject()->activeSelf(); }
    void Escape() {
        host::Input::InjectKey(host::KeyCode::Escape, true);
        Run(1);
        host::Input::InjectKey(host::KeyCode::Escape, false);
        Run(1);
    }

    // ---- the room ----
    bool Tapped(const QLXDeco* deco) const {
        const auto& tapped = game()->TappedDecos();
        return std::any_of(tapped.begin(), tapped.end(), [deco](const host::Ref<QLXDeco>& d) { return d.Get() == deco; });
    }
    // A screen point over a room deco of the tray entry's item not found yet, and over no deco of the
    // other entry (when one is given).
    std::optional<Vector2> PointFor(const UIDecoScrollItem::Info& entry, const UIDecoScrollItem::Info* clear = nullptr) const {
        const auto isOf = [](const QLXDeco* deco, const UIDecoScrollItem::Info& info) {
            const auto of = InfoOf(deco);
            return of && of->Id == info.Id && of->Color == info.Color;
        };
        for (const QLXDecoShadow& s : game()->ListDecoShadows()) {
            QLXDeco* deco = s.Deco();
            if (!deco || !isOf(deco, entry) || Tapped(deco)) continue;
            const Vector2 point = ScreenOf(deco->Spr()->bounds().center);
            const auto hits = RoomHits(point);
            if (!hits || std::find(hits->begin(), hits->end(), deco) == hits->end()) continue;
            if (clear && std::any_of(hits->begin(), hits->end(), [&](const QLXDeco* d) { return isOf(d, *clear); }))
                continue;
            return point;
        }
        return std::nullopt;
    }
    UIDecoScrollItem::InfoPtr Entry(int index) const {
        return tray()->LstInfos[static_cast<std::size_t>(index)];
    }
    // A tap, then time for the double tap to be ruled out and the tap handled.
    void TapRoom(Vector2 point) {
        script->TapAt(point);
        Run(30);
    }
    // A tap on the room's deco of the tray entry at index, clear of the other entry's decos; false without
    // a point over it.
    bool TapEntry(int index, int clearOf = -1) {
        const UIDecoScrollItem::InfoPtr other = clearOf >= 0 ? Entry(clearOf) : nullptr;
        const std::optional<Vector2> point = PointFor(*Entry(index), other.get());
        if (!point) return false;
        TapRoom(*point);
        Run(35);  // the flight back lands
        return true;
    }
    bool RoomViewShown(UIRoomViewManager::RoomViewType view) const {
        return UIRoomViewManager::Instance()->IsViewVisible(view);
    }
};

}  // namespace velmo::testing
