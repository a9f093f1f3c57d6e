#pragma once
// UIHiveView: the menu view "Hive", the player's home. It has no world of its own: showing it shows the
// home world (building it the first time) and lays the home's chrome over it: the wood counter with its
// info tooltip, the screenshot-and-share button and four shortcuts to the timed offers (special energy,
// return, hint and hive packs), each shown while its 24-hour window is open, counting down to its end.
//
//   view->SetWidgets(widgets);   // scene data
//   views->ShowView("Hive");
//
// The shortcuts are set at every showing; a hint or hive pack bought while the view shows sets its own
// again. Only a hive pack purchase runs the hive offer's one-time steps (its first showing marks the
// offer done on a home of one room, so the offer cannot come from merely opening the view). The
// countdowns and the wood count-up run on game time and stop when the view hides.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Configs/Shop/PackageType.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/math/Vector2.h"
#include "host/tween/Tween.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class FingerEventRaycaster2D;
class HiveManager;

class UIHiveView : public tarn::ui::UIView {
public:
    static constexpr std::int64_t kOfferSeconds = 86400;
    // Where the wood's tooltip shows, in the menu canvas's units from its centre: its bubble just above
    // the wood counter and inside the 540 x 960 window, its arrow (from the bubble's centre) on the counter.
    static constexpr host::Vector2 kWoodTooltipAt{-62, 400};
    static constexpr host::Vector2 kWoodTooltipArrow{-48, -75};

    enum class Shortcut { Energy = 0, Return = 1, Hint = 2, Hive = 3 };

    struct Widgets {
        HiveManager* hiveManager = nullptr;
        FingerEventRaycaster2D* raycaster = nullptr;
        host::GameObject* objUIBackground = nullptr;
        std::uint32_t ignoreLayerMask = 0;
        host::Text* glyAmountWood = nullptr;
        std::vector<host::GameObject*> objsHideOnScreenshot;
        // By Shortcut: the shortcut and its countdown label.
        std::array<host::GameObject*, 4> shortcuts{};
        std::array<host::Text*, 4> timers{};
    };
    void SetWidgets(const Widgets& w);

    void OnShowing() override;
    void OnHiding() override;

    // The wood label counts from the old amount to the new one over a second.
    void OnChangeWood(int oldWood, int newWood);
    void OnInfoWoodClick();
    void OnScreenShotClick();
    void OnSpecialEnergyClick();
    void OnReturnPackClick();
    void OnSpecialHintClick();
    void OnSpecialHiveClick();

    // Each sets its shortcut from its window and starts its countdown.
    void ShowSpecialEnergyPack();
    void ShowReturnPack();
    void ShowHintPack();
    // The hive offer's steps first (an even home without the flag starts the offer and opens it; a home of
    // at most one room marks it done), then its shortcut.
    void ShowHivePack();

    // The first home pack not bought, HivePack1 to HivePack3; none when all three were.
    static std::optional<PackageType> FirstHivePackNotBought();
    // Opens "SpecialHivePack" with that pack.
    static void OpenHivePackOffer(PackageType pack);
    // A countdown's text: under an hour "mm:ss" ("06:40"), else the whole hours ("24:00:00").
    static std::string CountdownText(std::int64_t seconds);

    host::Text* GlyAmountWood() const { return w_.glyAmountWood.Get(); }
    host::GameObject* ShortcutObject(Shortcut s) const { return shortcuts_[Index(s)].obj.Get(); }
    host::Text* ShortcutTimer(Shortcut s) const { return shortcuts_[Index(s)].timer.Get(); }
    bool CountdownRunning(Shortcut s) const { return static_cast<bool>(shortcuts_[Index(s)].countdown); }

private:
    struct ShortcutState {
        host::Ref<host::GameObject> obj;
        host::Ref<host::Text> timer;
        host::RoutineHandle countdown;
    };
    struct Refs {
        host::Ref<HiveManager> hiveManager;
        host::Ref<FingerEventRaycaster2D> raycaster;
        host::Ref<host::GameObject> objUIBackground;
        std::uint32_t ignoreLayerMask = 0;
        host::Ref<host::Text> glyAmountWood;
        std::vector<host::Ref<host::GameObject>> objsHideOnScreenshot;
    };
    static std::size_t Index(Shortcut s) { return static_cast<std::size_t>(s); }

    // The shortcut shows exactly while its window is open (an end equal to now still shows), counting down.
    void ShowWindow(Shortcut s, bool offered, const char* windowKey);
    void StopCountdown(Shortcut s);
    host::Routine CountDown(Shortcut s, std::int64_t seconds);
    void Subscribe();
    void Unsubscribe();

    Refs w_;
    std::array<ShortcutState, 4> shortcuts_;
    host::Tween woodCount_;
    float woodShown_ = 0;
    bool subscribed_ = false;
};

}  // namespace velmo
