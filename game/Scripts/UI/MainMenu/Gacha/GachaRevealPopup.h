#pragma once
// GachaRevealPopup: what the two gacha result popups (decorations and vouchers) share: a single card that
// flips at once, or ten cards turned over one by one and then a grid of ten.
//
// Ten cards: each turns over on the large single card while the bars are away; one second later the
// counter ("{0}/10"), the tap-to-continue text and the tap overlay come up and the skip button acts. A tap
// brings the next card, the tap after the tenth (or the skip) the grid. At most one of the two timed UI
// routines runs at a time; a call while one runs is ignored. The back key is off while the popup shows,
// and back on when it hides or is destroyed.
//
// The derived popup holds the cards and says how to set up the single card, what the grid shows, and
// what else each card hides.

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/math/Vector2.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Button;
class Text;
class Transform;
}  // namespace host

namespace velmo {

class BottomMenuUI;
class GachaCard;

class GachaRevealPopup : public tarn::ui::UIPopup {
public:
    // How long the bars, or the counter and the tap, stay away while a card turns over.
    static constexpr float kHideSeconds = 1.0f;

    void OnHiding() override;

    // The buttons.
    void OnOverlayClick();
    void OnSkipClick();
    // Hides the popup and opens the Hive tab of the bottom menu.
    void GoToMainWorld();

    int NumOfDraw() const { return _numOfDraw; }
    bool CanSkip() const { return _canSkip; }

    // Scene data of the reveal; the popups' own scene data extends it.
    struct Reveal {
        host::Ref<host::GameObject> objTopBar, objBottom, objBtnSkip;
        host::Ref<host::Text> glyNumOpened, glyContinue;
        host::Ref<host::Button> overlayTap;
        host::Ref<GachaCard> single;           // set by SetReveal from the popup's own card
        host::Ref<host::GameObject> tenView;   // likewise its ten-card view
    };

protected:
    // The reveal's part of a popup's scene data, with its single card and ten-card view.
    template <class Parts>
    void SetReveal(const Parts& parts) {
        reveal_ = parts;
        reveal_.single = parts.templateItemDrawOnce;
        reveal_.tenView = parts.templateItemDrawTen ? parts.templateItemDrawTen->gameObject() : nullptr;
    }

    // The first step of every opening: the back key off, the base hook, the scene's bottom menu looked up
    // the first time.
    void BeginShowing();
    void OnDestroy() override;

    // The cards of the reveal of ten (at most ten are shown).
    virtual int RevealCount() const = 0;
    // The single card set up with card `index` of the reveal.
    virtual void SetupSingle(int index) = 0;
    // The grid of ten, the reveal over.
    virtual void ShowTenDrawOnly() = 0;
    // What else goes away with each card of the reveal.
    virtual void OnEachCard() {}

    // One card of ten, or the grid after the last.
    void ShowItemEachDraw();
    // The single card shown, turned to its back and flipping.
    void FlipSingle();
    // The bars away for a second; the bottom one comes back too when asked.
    void HideUI(bool bottomBack);
    // The counter and the tap away for a second, then up with the counter of this card.
    void HideUIEachDraw();
    // The reveal's parts put away for the grid: the counter at 10, skip, overlay, texts and single card
    // hidden, the ten-card view shown.
    void ShowGridOnly();
    void SetOverlay(bool shown, bool reacting);
    static void SetBackKey(bool enabled);

    // ---- template pieces, in drawing order ----
    // The full-screen tap overlay (under everything after it, so the bars' buttons stay reachable) and
    // the top bar with its home button, in `box`; the top bar is handed back.
    static host::Transform* BuildTapAndTopBar(GachaRevealPopup* popup, host::Transform* box, Reveal& parts);
    // The counter, the tap-to-continue text and the skip button, in `box`.
    static void BuildCounterAndSkip(GachaRevealPopup* popup, host::Transform* box, Reveal& parts);
    // The single card and the grid of ten, of these sizes, placed in the middle of the box.
    // As tall as the menu leaves between its money bar and its bottom menu: both stay whole behind the
    // backdrop.
    static constexpr host::Vector2 kPanel{500, 736};
    static constexpr host::Vector2 kSingleCard{230, 310}, kGridCard{86, 118}, kGridGap{8, 14};
    static constexpr int kGridColumns = 5;
    static void PlaceCards(host::GameObject* single, host::GameObject* grid);

    const Reveal& reveal() const { return reveal_; }

    bool _isInit = false;
    host::Ref<BottomMenuUI> _bottomMenuUI;
    bool _isActive = false;
    int _numOfDraw = 1;
    bool _canSkip = false;

private:
    host::Routine HideBars(bool bottomBack);
    host::Routine HideCounter();

    Reveal reveal_;
};

}  // namespace velmo
