#pragma once
// FirstRoomFixture: a new player's start headless through the real login and room scenes, up to the
// first tutorial step, with fingers for the room: drags from tray items to silhouettes, tray scrolls,
// and taps on the steps' buttons through the event system. The second room's tests play on the same.

#include <optional>
#include <string>

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "host/input/GestureScript.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/ui/scroll/ScrollRect.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo::testing {

class FirstRoomFixture : public LoginFlow {
protected:
    using Vector2 = host::Vector2;
    using Vector3 = host::Vector3;

    void SetUp() override {
        LoginFlow::SetUp();
        UseBuiltBundles();
        RoomSceneBuilder::Register(*engine);
        host::Screen::SetDpi(258);
        manager = TutorialManager::Instance();
        script.emplace(*engine);
    }
    // Play as a new player, up to the first step with its set-up done.
    void PlayFirstRoom() {
        OpenLogin();
        Tap(playButton());
        RunUntilFinished();
        ASSERT_TRUE(linker());
        Run(40);
    }

    TutLinkerSceneRoom* linker() const { return TutLinkerSceneRoom::Current(); }
    FillShadowGame* game() const { return linker() ? linker()->GameController.Get() : nullptr; }
    UIDecoScroll* tray() const { return linker() ? linker()->DecoScroll.Get() : nullptr; }
    std::string step() const {
        const TutorialStep* current = manager->CurrentStep();
        return current ? current->Step : "";
    }
    // Frames until the step of that key shows, at most `limit`.
    bool WaitForStep(const std::string& key, int limit = 300) {
        for (int i = 0; i < limit && step() != key; ++i) Run(1);
        return step() == key;
    }

    // The button of that name, once it is on (a step's own or the game's), at most `limit` frames.
    host::GameObject* StepButton(const std::string& name, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            for (auto* b : host::GameObject::FindObjectsOfType<host::Button>())
                if (b->gameObject()->name() == name && b->gameObject()->activeInHierarchy() && b->IsInteractable())
                    return b->gameObject();
            Run(1);
        }
        return nullptr;
    }
    void TapStepButton(const std::string& name) {
        host::GameObject* b = StepButton(name);
        ASSERT_TRUE(b) << name;
        Run(30);  // its fade
        Tap(b);
    }

    // ---- where things are ----
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 p = host::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The centre of the tray item's view; none when it is out of the tray's view.
    std::optional<Vector2> ItemPoint(int index) const {
        UIDecoScrollItem* view = tray()->GetUIItemByItemIndex(index);
        if (!view) return std::nullopt;
        const auto corners = static_cast<host::RectTransform*>(view->transform())->GetWorldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        if (centre.x < 30 || centre.x > 510) return std::nullopt;
        return Vector2{centre.x, centre.y};
    }
    Vector2 DropPointFor(const QLXDecoShadow& s) const {
        return ScreenOf(s.Deco()->transform()->position() - Vector3{0, 1, 0});
    }
    // The silhouette the tray entry at index may fill.
    const QLXDecoShadow* SilhouetteOf(int index) const {
        const UIDecoScrollItem::Info& info = *tray()->LstInfos[static_cast<std::size_t>(index)];
        for (const QLXDecoShadow& s : game()->ListDecoShadows())
            if (s.Id == info.Id && s.Color == info.Color && s.Deco()) return &s;
        return nullptr;
    }

    // ---- fingers ----
    void Touch(void (host::GestureScript::*touch)(int, Vector2), Vector2 p) {
        ((*script).*touch)(0, p);
        Run(1);
    }
    // Down on the item, up out of the tray, then on to `to`; `release` false keeps the finger down.
    void DragItem(Vector2 from, Vector2 to, bool release = true) {
        Touch(&host::GestureScript::Down, from);
        Touch(&host::GestureScript::Move, from + Vector2{0, 20});
        Touch(&host::GestureScript::Move, from + Vector2{0, 60});
        Run(2);
        for (int i = 1; i <= 6; ++i)
            Touch(&host::GestureScript::Move, from + Vector2{0, 60} + (to - from - Vector2{0, 60}) * (i / 6.0f));
        if (!release) return;
        Touch(&host::GestureScript::Up, to);
        Run(2);
    }
    // The tray item at index dragged onto its silhouette.
    void DragOntoSilhouette(int index) {
        const std::optional<Vector2> from = ItemPoint(index);
        const QLXDecoShadow* target = SilhouetteOf(index);
        UIDecoScrollItem* view = tray()->GetUIItemByItemIndex(index);
        ASSERT_TRUE(from) << "item " << index << " out of view "
                          << (view ? static_cast<host::RectTransform*>(view->transform())->GetWorldCorners()[0].x : -1)
                          << " vp " << linker()->Scroll->scrollRect()->viewport()->GetWorldCorners()[0].x << " "
                          << linker()->Scroll->scrollRect()->viewport()->GetWorldCorners()[2].x;
        ASSERT_TRUE(target) << "no silhouette for item " << index;
        DragItem(*from, DropPointFor(*target));
    }
    // A sideways pan along the tray towards later items.
    void ScrollTrayOn() {
        const Vector2 from{390, 75};
        script->PanFromTo(from, from + Vector2{-240, 4}, 8);
        Run(20);
    }

    TutorialManager* manager = nullptr;
    std::optional<host::GestureScript> script;
};

}  // namespace velmo::testing
