/*
 * Builds a gacha card's object tree and switches it between two looks, a decoration with stars and
 * tags or a currency with an amount. CreateCard makes the parts for both looks at once; Setup and
 * SetupProperty then show some and hide the others, so one card can be filled again and again.
 * Both also set starNum_, which AfterFlip reads later to choose the effect, so a card has to be
 * filled before it is flipped.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListSubItem.h"

#include <string>

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

using L = SceneLook;

constexpr host::Color kStar{0.96f, 0.72f, 0.18f, 1};

// A part that was not given is skipped, which is how the optional ones may stay empty.
void SetShown(const host::Ref<host::GameObject>& go, bool shown) {
    if (host::GameObject* object = go.Get()) object->SetActive(shown);
}

// The label's box is a little larger than its text size: size 24 gets 33.6 by 31.2.
host::GameObject* Mark(std::string_view name, host::Transform* parent, std::string_view text, int size,
                       host::Color color, host::Vector2 anchor, host::Vector2 at) {
    host::Text* label = L::Label(name, parent, size, color);
    L::Place(label->gameObject(), anchor, at, {size * 1.4f, size * 1.3f});
    label->SetText(std::string(text));
    return label->gameObject();
}

}  // namespace

// Hands the faces on to GachaCard, which does the flipping. They are read from parts_, since
// `parts` has been moved from by then.
void UIGachaListSubItem::SetParts(Parts parts) {
    parts_ = std::move(parts);
    SetFaces({parts_.frontSideObj, parts_.backSideObj, parts_.backSideStaticObj, parts_.fxLightObj, parts_.fxBubbleObj});
}

UIGachaListSubItem* UIGachaListSubItem::CreateCard(host::Transform* parent, float width, float height,
                                                   bool stillBack) {
    const Built built = BuildFaces(parent, width, height, stillBack);
    host::GameObject* root = built.root;
    host::Image* front = built.front;
    Parts p;
    p.frontSideObj = built.faces.frontSideObj;
    p.backSideObj = built.faces.backSideObj;
    p.backSideStaticObj = built.faces.backSideStaticObj;
    p.fxLightObj = built.faces.fxLightObj;
    p.fxBubbleObj = built.faces.fxBubbleObj;
    host::Image* frame = Face("Frame", front->transform(), kStar);
    // The frame reaches 4 beyond the face on all sides and the paper starts 7 inside the frame,
    // which leaves a ring 7 wide, 4 of it outside the card.
    frame->rectTransform()->SetOffsetMin({-4, -4});
    frame->rectTransform()->SetOffsetMax({4, 4});
    // First among the front's children, so it is drawn beneath the picture, the stars and the
    // tags. The paper is its child and is hidden along with it.
    frame->transform()->SetAsFirstSibling();
    // A ring: the face's paper inside it, so the picture and the stars keep their ground.
    host::Image* paper = Face("Paper", frame->transform(), L::kPanel);
    paper->rectTransform()->SetOffsetMin({7, 7});
    paper->rectTransform()->SetOffsetMax({-7, -7});
    p.frame = frame->gameObject();
    host::Image* picture = host::DefaultControls::CreateImage("Icon", front->transform());
    L::Place(picture->gameObject(), {0.5f, 0.5f}, {0, height * 0.08f}, {width * 0.7f, width * 0.7f});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    auto* icon = picture->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(picture);
    // A currency's fit keeps the icon's box.
    icon->minWidth = icon->minHeight = static_cast<int>(width * 0.7f);
    p.uiIcon = icon;
    host::GameObject* slots = host::DefaultControls::CreateUIObject("Stars", front->transform());
    // Stars and tags shrink with a small card (the grid's and the drop list's).
    const float s = Scale(width);
    // At a scale of 0.5 the stars have size 12 and their centres lie 13 apart, so they keep their
    // spacing as the card shrinks.
    const int star = static_cast<int>(24 * s);
    const float step = 26 * s;
    L::Place(slots, {0.5f, 0}, {0, static_cast<float>(star)}, {width, star * 1.25f});
    p.slotsObj = slots;
    p.firstStarObj = Mark("Star1", slots->transform(), "\xE2\x98\x85", star, kStar, {0.5f, 0.5f}, {-step, 0});
    p.secondStarObj = Mark("Star2", slots->transform(), "\xE2\x98\x85", star, kStar, {0.5f, 0.5f}, {0, 0});
    p.thirdStarObj = Mark("Star3", slots->transform(), "\xE2\x98\x85", star, kStar, {0.5f, 0.5f}, {step, 0});
    // Lies in the same strip at the bottom as the stars; Setup and SetupProperty show one of the
    // two and hide the other.
    host::Text* amount = L::Label("Amount", front->transform(), 30, L::kTextPrimary);
    L::Place(amount->gameObject(), {0.5f, 0}, {0, 26}, {width, 36});
    p.textAmount = amount;
    host::GameObject* owned = Mark("Owned", front->transform(), "\xE2\x9C\x93", static_cast<int>(22 * s),
                                   L::kPrimary, {1, 1}, {-18 * s, -18 * s});
    p.ownedTag = owned;
    host::Text* fresh = L::Label("New", front->transform(), static_cast<int>(18 * s), L::kWarning);
    L::Place(fresh->gameObject(), {0, 1}, {30 * s, -16 * s}, {56 * s, 24 * s});
    fresh->SetText("NEW");
    p.newItemTag = fresh->gameObject();

    auto* card = root->AddComponent<UIGachaListSubItem>();
    // The faces must be known before the card can be turned to its back.
    card->SetParts(std::move(p));
    card->ChangeCardState(true);
    return card;
}

// Fills the card from a decoration's info and keeps a share in that info. An info without a record
// makes the card visible but leaves its picture, stars and tags as they were.
void UIGachaListSubItem::Setup(std::shared_ptr<Info> info) {
    info_ = std::move(info);
    if (!info_) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (!info_->Record) return;
    const ConfigDecoGachaRecord& record = *info_->Record;
    if (UIIcon* icon = parts_.uiIcon.Get()) icon->Setup(std::to_string(record.Id), ItemType::Deco, false);
    rate_ = record.Rate;
    starNum_ = record.Star;
    // A reused card may still show the light or bubble of the decoration before it.
    SetEffects(false, false);
    ChangeCardState(info_->isAnimating);
    SetShown(parts_.ownedTag, info_->isOwned);
    SetShown(parts_.newItemTag, info_->isNew);
    // The card may have shown a currency before.
    if (host::Text* amount = parts_.textAmount.Get()) amount->gameObject()->SetActive(false);
    SetShown(parts_.slotsObj, true);
    // One row per star count; the columns are the first, second and third star and the frame. Two
    // stars pick row 1: the first two stars shown, the third and the frame hidden.
    const bool stars[3][4] = {{true, false, false, false}, {true, true, false, false}, {true, true, true, true}};
    // Keeps the index inside the table; with another star count the marks stay as they were.
    if (record.Star >= 1 && record.Star <= 3) {
        const bool* shown = stars[record.Star - 1];
        SetShown(parts_.firstStarObj, shown[0]);
        SetShown(parts_.secondStarObj, shown[1]);
        SetShown(parts_.thirdStarObj, shown[2]);
        SetShown(parts_.frame, shown[3]);
    }
}

void UIGachaListSubItem::SetupProperty(ItemType itemType, int amount) {
    if (UIIcon* icon = parts_.uiIcon.Get()) {
        icon->SetupIconProperty(itemType, false, true);
        // The currency's picture of the common icons, where no built-in one was given.
        icon->Setup(std::to_string(static_cast<int>(itemType)), itemType, false);
    }
    // The three stars are children of the slots, so this hides them together.
    SetShown(parts_.slotsObj, false);
    SetShown(parts_.firstStarObj, false);
    SetShown(parts_.ownedTag, false);
    SetShown(parts_.newItemTag, false);
    SetShown(parts_.frame, false);
    SetEffects(false, false);
    if (host::Text* text = parts_.textAmount.Get()) {
        text->gameObject()->SetActive(true);
        text->SetText(std::to_string(amount));
    }
    // Zero stands for a currency card and keeps AfterFlip from starting an effect.
    starNum_ = 0;
    ChangeCardState(true);
}

// Three stars call SetEffects(true, false), one or two stars SetEffects(false, true).
void UIGachaListSubItem::AfterFlip() {
    if (starNum_ != 0) SetEffects(starNum_ == 3, starNum_ != 3);
}

}  // namespace velmo
