/*
 * Steps the player through a reveal of ten cards and builds the widgets it needs. ShowItemEachDraw
 * sets up and flips the card that _numOfDraw points to, then HideUIEachDraw starts a timed routine
 * that brings up the counter and arms the tap overlay and the skip. OnOverlayClick disarms both,
 * raises _numOfDraw and calls ShowItemEachDraw again, until the count passes the last card and the
 * derived popup shows its grid. The two timed routines share _isActive, which is set before a
 * routine starts and cleared as its last step.
 */
#include "game/Scripts/UI/MainMenu/Gacha/GachaRevealPopup.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaCard.h"
#include "host/text/Format.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

using L = SceneLook;

// An empty Ref is passed over, so a popup may leave out pieces of its scene data.
void Shown(const host::Ref<host::GameObject>& go, bool shown) {
    if (host::GameObject* object = go.Get()) object->SetActive(shown);
}

template <class C>
void Shown(const host::Ref<C>& component, bool shown) {
    if (C* c = component.Get()) c->gameObject()->SetActive(shown);
}

// The handler keeps a Ref and looks it up at each click instead of holding the raw pointer, so a
// click that finds it empty does nothing.
void Bind(GachaRevealPopup* popup, host::Button* button, void (GachaRevealPopup::*action)()) {
    const host::Ref<GachaRevealPopup> self(popup);
    button->onClick().Subscribe([self, action] {
        if (GachaRevealPopup* p = self.Get()) (p->*action)();
    });
}

}  // namespace

void GachaRevealPopup::SetBackKey(bool enabled) {
    // Not looked up while the game shuts down.
    if (!BackButtonController::IsInstanceValid()) return;
    if (BackButtonController* backKey = BackButtonController::Instance()) backKey->CanBack = enabled;
}

void GachaRevealPopup::BeginShowing() {
    SetBackKey(false);
    UIPopup::OnShowing();
    if (!_isInit) {
        _isInit = true;
        _bottomMenuUI = host::GameObject::FindObjectOfType<BottomMenuUI>();
    }
}

void GachaRevealPopup::OnHiding() {
    UIPopup::OnHiding();
    SetBackKey(true);
}

void GachaRevealPopup::OnDestroy() {
    // Torn down without a hide (a scene change): the back key must not stay dead.
    SetBackKey(true);
    UIPopup::OnDestroy();
}

// The two flags are separate because OnOverlayClick checks both: the overlay has to be visible and
// reacting for a tap to count.
void GachaRevealPopup::SetOverlay(bool shown, bool reacting) {
    if (host::Button* tap = reveal_.overlayTap.Get()) {
        tap->SetInteractable(reacting);
        tap->gameObject()->SetActive(shown);
    }
}

void GachaRevealPopup::FlipSingle() {
    if (GachaCard* card = reveal_.single.Get()) {
        card->gameObject()->SetActive(true);
        // Turned to its back first, since the same card object serves each draw and may still face
        // front from the last flip.
        card->ChangeCardState(true);
        card->Show();
    }
}

void GachaRevealPopup::ShowItemEachDraw() {
    // _numOfDraw counts from 1, so the tap after the tenth card makes it 11 and lands here; a
    // reveal of 3 cards ends at 4.
    if (_numOfDraw > RevealCount() || _numOfDraw > 10) {
        ShowTenDrawOnly();
        return;
    }
    // The skip button is visible from the start of the turn, but OnSkipClick ignores it until
    // HideCounter sets this flag again.
    _canSkip = false;
    Shown(reveal_.objBtnSkip, true);
    OnEachCard();
    Shown(reveal_.objTopBar, false);
    Shown(reveal_.objBottom, false);
    // The count is 1-based and the card index 0-based: draw 1 sets up card 0.
    SetupSingle(_numOfDraw - 1);
    FlipSingle();
    Shown(reveal_.tenView, false);
    HideUIEachDraw();
}

void GachaRevealPopup::HideUI(bool bottomBack) {
    if (_isActive) return;
    _isActive = true;
    StartRoutine(HideBars(bottomBack));
}

host::Routine GachaRevealPopup::HideBars(bool bottomBack) {
    Shown(reveal_.objTopBar, false);
    Shown(reveal_.objBottom, false);
    co_await host::WaitSeconds{kHideSeconds};
    Shown(reveal_.objTopBar, true);
    if (bottomBack) Shown(reveal_.objBottom, true);
    _isActive = false;
}

void GachaRevealPopup::HideUIEachDraw() {
    if (_isActive) return;
    _isActive = true;
    StartRoutine(HideCounter());
}

host::Routine GachaRevealPopup::HideCounter() {
    Shown(reveal_.glyContinue, false);
    Shown(reveal_.glyNumOpened, false);
    co_await host::WaitSeconds{kHideSeconds};
    Shown(reveal_.glyContinue, true);
    Shown(reveal_.glyNumOpened, true);
    // The overlay is armed only after the wait, so a tap cannot bring the next card mid-turn: with
    // the default animTime the flip takes 2 x 0.15 = 0.3 s of the one second.
    SetOverlay(true, true);
    if (host::Text* counter = reveal_.glyNumOpened.Get()) counter->SetText(host::Format("{0}/10", _numOfDraw));
    _canSkip = true;
    _isActive = false;
}

void GachaRevealPopup::OnOverlayClick() {
    host::Button* tap = reveal_.overlayTap.Get();
    if (RevealCount() == 0 || !tap || !tap->gameObject()->activeSelf() || !tap->IsInteractable()) return;
    // Skip and overlay are disarmed before the count moves, so a second tap on the same card fails
    // the check above and cannot jump over a card.
    _canSkip = false;
    SetOverlay(false, false);
    ++_numOfDraw;
    if (GachaCard* card = reveal_.single.Get()) {
        // Hidden and turned to its back before ShowItemEachDraw fills it again, so the next card's
        // front is not seen before its flip.
        card->gameObject()->SetActive(false);
        card->ChangeCardState(true);
    }
    ShowItemEachDraw();
}

void GachaRevealPopup::OnSkipClick() {
    if (_canSkip) ShowTenDrawOnly();
}

void GachaRevealPopup::ShowGridOnly() {
    // Sets the count whatever it was: a tap past the tenth card leaves 11, a skip at card 4 leaves
    // 4.
    _numOfDraw = 10;
    Shown(reveal_.objBtnSkip, false);
    SetOverlay(false, false);
    Shown(reveal_.glyContinue, false);
    Shown(reveal_.glyNumOpened, false);
    Shown(reveal_.single, false);
    Shown(reveal_.tenView, true);
}

// The bottom menu comes from the lookup in BeginShowing; if that found none, the popup just hides.
void GachaRevealPopup::GoToMainWorld() {
    Hide(false);
    if (BottomMenuUI* bottom = _bottomMenuUI.Get()) bottom->OnTabOpenView("Hive");
}

host::Transform* GachaRevealPopup::BuildTapAndTopBar(GachaRevealPopup* popup, host::Transform* box, Reveal& parts) {
    host::Button* tap = L::Button("OverlayTap", "", box, L::kPanel, 20);
    L::Stretch(tap->gameObject());
    // Alpha 0 makes the overlay invisible while its Image stays in place, stretched over the box.
    if (auto* image = tap->gameObject()->GetComponent<host::Image>()) image->SetColor({1, 1, 1, 0});
    Bind(popup, tap, &GachaRevealPopup::OnOverlayClick);
    parts.overlayTap = tap;

    host::GameObject* top = host::DefaultControls::CreateUIObject("TopBar", box);
    L::Place(top, {0.5f, 1}, {0, -50}, {480, 84});
    host::Button* home = L::Button(
        "BtnHome", LingoLocalizationManager::GetString("txtGachaToHome", LocalizationCategory::Shop), top->transform(),
        L::Role::Secondary, 22);
    L::Place(home->gameObject(), {1, 0.5f}, {-70, 0}, {124, 56});
    Bind(popup, home, &GachaRevealPopup::GoToMainWorld);
    parts.objTopBar = top;
    return top->transform();
}

void GachaRevealPopup::PlaceCards(host::GameObject* single, host::GameObject* grid) {
    L::Place(single, {0.5f, 0.5f}, {0, 40}, kSingleCard);
    // The grid's size follows from kGridCard, kGridGap and kGridColumns for two lines of five: 5 x
    // 86 + 4 x 8 = 462 wide and 2 x 118 + 14 = 250 high. Change it along with them.
    L::Place(grid, {0.5f, 0.5f}, {0, 40}, {462, 250});
}

void GachaRevealPopup::BuildCounterAndSkip(GachaRevealPopup* popup, host::Transform* box, Reveal& parts) {
    host::Text* counter = L::Label("NumOpened", box, 26, L::kTitle);
    L::Place(counter->gameObject(), {0.5f, 1}, {0, -120}, {200, 40});
    parts.glyNumOpened = counter;
    host::Text* more = L::Label("Continue", box, 24, L::kTextSecondary);
    L::Place(more->gameObject(), {0.5f, 0}, {0, 200}, {400, 40});
    more->SetText(LingoLocalizationManager::GetString("txtTapToContinue", LocalizationCategory::Shop));
    parts.glyContinue = more;
    host::Button* skip = L::Button("BtnSkip", LingoLocalizationManager::GetString("txtSkip", LocalizationCategory::Tutorial),
                                   box, L::Role::Secondary, 22);
    L::Place(skip->gameObject(), {1, 0}, {-80, 60}, {120, 56});
    Bind(popup, skip, &GachaRevealPopup::OnSkipClick);
    // Kept as a game object because the reveal only shows and hides it; whether a press counts is
    // decided by _canSkip.
    parts.objBtnSkip = skip->gameObject();
}

}  // namespace velmo
