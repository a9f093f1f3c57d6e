/*
 * Builds gacha cards, lays them out in a grid and turns them over. BuildFaces makes a front
 * carrying two effect panels, a back that turns and, on request, a still back; the card then works
 * on these through references that may be empty. ChangeCardState, FlipUp and FlipDown set a pose
 * at once, while Show starts the timed Flip routine. Flip turns the back away before the front
 * appears and calls AfterFlip at the end, and isActive_ keeps a second flip from starting
 * meanwhile.
 */
#include "game/Scripts/UI/MainMenu/Gacha/GachaCard.h"

#include <algorithm>
#include <string>

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/tween/Tweens.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

using L = SceneLook;

// The turning helpers read only y: exactly 0 means the face is visible, anything else means it
// ends hidden.
constexpr host::Vector3 kEdgeOn{0, 90, 0};
constexpr host::Vector3 kFacing{0, 0, 0};

// An empty reference is skipped, so cards without a still back can go through the same calls.
void SetShown(const host::Ref<host::GameObject>& go, bool shown) {
    if (host::GameObject* object = go.Get()) object->SetActive(shown);
}

// A face turned about the vertical axis. The canvas draws flat, so the turn also narrows the face, and an
// edge-on face is switched off.
void Turn(const host::Ref<host::GameObject>& face, host::Vector3 angles) {
    host::GameObject* object = face.Get();
    if (!object) return;
    const bool facing = angles.y == 0;
    object->transform()->SetLocalEulerAngles(angles);
    object->transform()->SetLocalScale({facing ? 1.0f : 0.0f, 1, 1});
    object->SetActive(facing);
}

// The timed form of Turn. An appearing face is switched on before its tween, or its widening would
// not be seen; a leaving face stays on until its tween has finished.
void TurnOver(const host::Ref<host::GameObject>& face, host::Vector3 angles, float seconds) {
    host::GameObject* object = face.Get();
    if (!object) return;
    const bool facing = angles.y == 0;
    if (facing) object->SetActive(true);
    host::Tweens::LocalRotate(object->transform(), angles, seconds);
    // The callback keeps the reference and looks the object up again, since the card may be
    // destroyed while the tween runs.
    host::Tweens::Scale(object->transform(), {facing ? 1.0f : 0.0f, 1, 1}, seconds).OnComplete([face, facing] {
        if (host::GameObject* go = face.Get()) go->SetActive(facing);
    });
}

// The back of a card: a paper panel with a border and a question mark.
host::GameObject* Back(std::string_view name, host::Transform* parent, float width) {
    host::Image* back = GachaCard::Face(name, parent, L::kSecondary);
    host::Image* inner = GachaCard::Face("Inner", back->transform(), L::kPanel);
    L::Place(inner->gameObject(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Place has just set a centre anchor, so the corner anchors must come after it. The offsets
    // then pull each side in by the border, whatever the size of the back.
    inner->rectTransform()->SetAnchorMin({0, 0});
    inner->rectTransform()->SetAnchorMax({1, 1});
    const float border = 10 * GachaCard::Scale(width);
    inner->rectTransform()->SetOffsetMin({border, border});
    inner->rectTransform()->SetOffsetMax({-border, -border});
    // Cut to a whole number: a card 55 wide has scale 0.7, which gives a mark of 44 and a border
    // of 7.
    const int size = static_cast<int>(64 * GachaCard::Scale(width));
    host::Text* mark = L::Label("Mark", inner->transform(), size, L::kSecondary);
    L::Place(mark->gameObject(), {0.5f, 0.5f}, {0, 0}, {size * 1.4f, size * 1.3f});
    mark->SetText("?");
    return back->gameObject();
}

}  // namespace

// A card 110 wide has scale 1. The limits are reached at widths 77 and 165, so a card 220 wide
// gets 1.5 and not 2.
float GachaCard::Scale(float width) { return std::clamp(width / 110.0f, 0.7f, 1.5f); }

host::Image* GachaCard::Face(std::string_view name, host::Transform* parent, host::Color color) {
    host::Image* face = L::Panel(name, parent);
    L::Stretch(face->gameObject());
    face->SetColor(color);
    face->SetRaycastTarget(false);
    return face;
}

GachaCard::Built GachaCard::BuildFaces(host::Transform* parent, float width, float height, bool stillBack) {
    Built b;
    b.root = host::DefaultControls::CreateUIObject("Card", parent);
    static_cast<host::RectTransform*>(b.root->transform())->SetSizeDelta({width, height});
    b.front = Face("Front", b.root->transform(), L::kPanel);
    b.faces.frontSideObj = b.front->gameObject();
    // Both effects are children of the front, so they turn and disappear with it.
    b.faces.fxLightObj = Face("Light", b.front->transform(), {1, 0.95f, 0.6f, 0.45f})->gameObject();
    b.faces.fxBubbleObj = Face("Bubble", b.front->transform(), {0.6f, 0.8f, 1, 0.35f})->gameObject();
    b.faces.backSideObj = Back("Back", b.root->transform(), width);
    // Without a still back this reference stays empty, and FlipDown then does nothing.
    if (stillBack) b.faces.backSideStaticObj = Back("StillBack", b.root->transform(), width);
    return b;
}

host::GameObject* GachaCard::LayOutGrid(host::Transform* parent, int count, int columns, host::Vector2 cardSize,
                                        host::Vector2 gap, const std::function<host::GameObject*(host::Transform*)>& make) {
    // Rounds up so that a part-filled last line counts: 7 cards in 3 columns give (7 + 2) / 3 = 3
    // lines. With no columns there are no lines, and the loop below makes no cards.
    const int lines = columns > 0 ? (count + columns - 1) / columns : 0;
    const float width = columns * cardSize.x + (columns - 1) * gap.x;
    const float height = lines * cardSize.y + (lines - 1) * gap.y;
    host::GameObject* root = host::DefaultControls::CreateUIObject("Cards", parent);
    static_cast<host::RectTransform*>(root->transform())->SetSizeDelta({width, height});
    for (int i = 0; i < count && columns > 0; ++i) {
        host::GameObject* card = make(root->transform());
        const int column = i % columns, line = i / columns;
        L::Place(card, {0, 1},
                 {cardSize.x / 2 + column * (cardSize.x + gap.x), -cardSize.y / 2 - line * (cardSize.y + gap.y)},
                 cardSize);
    }
    return root;
}

// True puts the card in the pose before a flip, with the back facing; false puts it in the pose
// after one. Neither takes any time.
void GachaCard::ChangeCardState(bool isAnimating) {
    state_ = isAnimating ? CardState::Back : CardState::Front;
    Turn(faces_.frontSideObj, isAnimating ? kEdgeOn : kFacing);
    Turn(faces_.backSideObj, isAnimating ? kFacing : kEdgeOn);
}

void GachaCard::Show() {
    if (isActive_) return;
    isActive_ = true;  // at once: a second Show in the same frame does nothing
    StartRoutine(Flip());
}

// Each half lasts animTime, so a value of 0.2 makes a flip of 0.4 seconds. The waits match the
// tween lengths, which keeps the front hidden until the back is edge-on.
host::Routine GachaCard::Flip() {
    SetEffects(false, false);
    TurnOver(faces_.backSideObj, kEdgeOn, animTime);
    co_await host::WaitSeconds{animTime};
    TurnOver(faces_.frontSideObj, kFacing, animTime);
    co_await host::WaitSeconds{animTime};
    AfterFlip();
    isActive_ = false;
}

void GachaCard::ShowLight() { SetEffects(false, false); }

// Replaces the still back with the turning pair, in the pose Flip starts from. The Turn calls come
// last and decide what is visible: the front ends edge-on and switched off, the back facing.
void GachaCard::FlipUp() {
    SetShown(faces_.backSideStaticObj, false);
    SetShown(faces_.frontSideObj, true);
    SetShown(faces_.backSideObj, true);
    state_ = CardState::Front;
    Turn(faces_.frontSideObj, kEdgeOn);
    Turn(faces_.backSideObj, kFacing);
}

void GachaCard::FlipDown() {
    // Checked before anything changes, because hiding both turning faces with no still back would
    // leave the card blank.
    if (!faces_.backSideStaticObj) return;
    state_ = CardState::Back;
    SetShown(faces_.frontSideObj, false);
    SetShown(faces_.backSideObj, false);
    SetShown(faces_.backSideStaticObj, true);
}

void GachaCard::SetEffects(bool light, bool bubble) {
    SetShown(faces_.fxLightObj, light);
    SetShown(faces_.fxBubbleObj, bubble);
}

}  // namespace velmo
