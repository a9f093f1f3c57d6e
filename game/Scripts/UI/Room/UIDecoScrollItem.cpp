#include "game/Scripts/UI/Room/UIDecoScrollItem.h"

#include <algorithm>

#include "game/Scripts/Effect/ImageColorEffect.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameHint.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/input/GestureSet.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListView.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

// The mirrored direction: front left and front right swap, and so do the two back views.
int Mirrored(int direct) {
    switch (direct) {
        case 0: return 1;
        case 1: return 0;
        case 2: return 3;
        case 3: return 2;
        default: return 0;
    }
}

host::RectTransform* Rect(host::Component* c) { return static_cast<host::RectTransform*>(c->transform()); }

}  // namespace

UIDecoScrollItem::Info::Info(const QLXDecoShadow& shadow) : Id(shadow.Id), Color(shadow.Color), Spr(shadow.Spr) {
    QLXDeco* deco = shadow.Deco();
    if (deco) {
        if (auto info = std::dynamic_pointer_cast<DecoInfo>(deco->Info)) {
            Id = info->Id;
            Color = info->Color;
        }
    }
    const int current = deco ? deco->WorldDirect() : 0;
    WorldDirect = tarn::utils::OxUtils::RandomInt(0, 2) == 0 ? current : Mirrored(current);
}

void UIDecoScrollItem::RegisterTemplate(host::Templates& templates) {
    templates.Register(kTemplateName, BuildTemplate);
}

host::GameObject* UIDecoScrollItem::BuildTemplate() {
    host::GameObject* root = host::DefaultControls::CreateUIObject(kTemplateName);
    auto* rootRect = static_cast<host::RectTransform*>(root->transform());
    rootRect->SetSizeDelta({(kExtraBackgroundWidth + kIconSize) * kTemplateScale, kIconSize * kTemplateScale});
    // The list places its items; the find-out layout's group must not move or stretch them.
    root->AddComponent<host::LayoutElement>()->SetIgnoreLayout(true);

    host::GameObject* content = host::DefaultControls::CreateUIObject("Content", root->transform());
    auto* contentRect = static_cast<host::RectTransform*>(content->transform());
    contentRect->SetAnchorMin({0.5f, 0.5f});
    contentRect->SetAnchorMax({0.5f, 0.5f});
    contentRect->SetSizeDelta({0, 0});
    contentRect->SetLocalScale({kTemplateScale, kTemplateScale, 1});

    // A rounded card of the panel colour; the item's touch lands on it.
    host::Image* background = host::DefaultControls::CreateImage("Background", content->transform());
    background->SetColor({1.0f, 0.973f, 0.925f, 0.95f});
    host::Image* icon = host::DefaultControls::CreateImage("Icon", content->transform());
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    auto* effect = icon->gameObject()->AddComponent<ImageColorEffect>();
    effect->SetTarget(icon);
    effect->_targetColor = {1.0f, 0.82f, 0.35f, 1.0f};  // a hinted item pulses to a warm highlight

    // A green disc with a check mark, at the card's upper right.
    host::Image* tick = host::DefaultControls::CreateImage("Tick", content->transform());
    tick->SetColor({0.42f, 0.69f, 0.37f, 1.0f});
    tick->SetRaycastTarget(false);
    host::RectTransform* tickRect = tick->rectTransform();
    tickRect->SetSizeDelta({72, 72});
    tickRect->SetAnchoredPosition({60, 80});
    host::Text* mark = host::DefaultControls::CreateText("Mark", tick->transform());
    mark->SetText("\xE2\x9C\x93");
    mark->SetFontSize(56);
    mark->SetAlignment(host::TextAnchor::MiddleCenter);
    mark->SetColor({1, 1, 1, 1});
    mark->SetRaycastTarget(false);
    tarn::RectTransformExtensions::FullScreen(*mark->rectTransform(), false);

    auto* item = root->AddComponent<UIDecoScrollItem>();
    item->SetWidgets(contentRect, background->rectTransform(), icon, effect, tick, kTemplateScale);
    return root;
}

void UIDecoScrollItem::SetWidgets(host::RectTransform* content, host::RectTransform* background, host::Image* icon,
                                  ImageColorEffect* colorEffect, host::Image* tick, float contentScale) {
    content_ = content;
    background_ = background;
    icon_ = icon;
    colorEffect_ = colorEffect;
    tick_ = tick;
    contentScale_ = contentScale;
}

void UIDecoScrollItem::SetReferences(IFillShadowGameHint* hint, UIDecoScroll* tray) {
    hint_ = hint;
    tray_ = tray;
}

host::Image* UIDecoScrollItem::Icon() const { return icon_.Get(); }
host::Image* UIDecoScrollItem::Tick() const { return tick_.Get(); }
host::RectTransform* UIDecoScrollItem::Background() const { return background_.Get(); }

ImageColorEffect* UIDecoScrollItem::ColorEffect() const { return colorEffect_.Get(); }

UIDecoScroll* UIDecoScrollItem::Tray() const { return tray_.Get(); }

void UIDecoScrollItem::Start() {
    if (host::Engine::HasCurrent()) {
        if (auto* gestures = host::Engine::Current().FindService<host::GestureSet>()) {
            gestures->passThroughObjects().emplace_back(gameObject());
        }
    }
    // The list sets a view up before its first frame: a found entry keeps its tick.
    if (host::Image* tick = tick_.Get()) tick->gameObject()->SetActive(itemInfo_ && itemInfo_->isFound);
}

void UIDecoScrollItem::Setup(InfoPtr info) {
    itemInfo_ = std::move(info);
    if (!itemInfo_) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (host::Image* icon = icon_.Get()) {
        icon->SetSprite(itemInfo_->Spr);
        const bool flipped = itemInfo_->WorldDirect == 1 || itemInfo_->WorldDirect == 3;
        icon->transform()->SetLocalScale({flipped ? -1.0f : 1.0f, 1, 1});
    }
    ResizeIcon();
    const IFillShadowGameHint* hint = hint_.Get();
    SetHintEffect(hint && hint->IsUsingHint(itemInfo_->Id, itemInfo_->Color, itemInfo_->WorldDirect));
    if (host::Image* tick = tick_.Get()) tick->gameObject()->SetActive(itemInfo_->isFound);
}

void UIDecoScrollItem::ActiveTick() {
    if (itemInfo_) itemInfo_->isFound = true;
    if (host::Image* tick = tick_.Get()) tick->gameObject()->SetActive(true);
}

void UIDecoScrollItem::SetHintEffect(bool show) {
    if (ImageColorEffect* effect = colorEffect_.Get()) effect->SetEffect(show);
}

void UIDecoScrollItem::ResizeIcon() {
    host::Image* icon = icon_.Get();
    if (!icon) return;
    // Every card has the same icon box; the icon keeps its aspect and is scaled up or down to fill the box
    // less a small padding, so a vase reads as well as a bed and every card of the tray is one width.
    // A sprite without size (or none) keeps the same layout.
    const float fitted = kIconSize - 2 * kIconPadding;
    icon->SetPreserveAspect(true);
    icon->rectTransform()->SetSizeDelta({fitted, fitted});
    const host::Vector2 background{CardWidth(), kIconSize};
    if (host::RectTransform* bg = background_.Get()) bg->SetSizeDelta(background);
    if (content_) Rect(this)->SetSizeDelta(background * contentScale_);
}

void UIDecoScrollItem::SetContentScale(float scale) {
    if (scale <= 0.0f || scale == contentScale_) return;
    contentScale_ = scale;
    if (host::RectTransform* content = content_.Get()) content->SetLocalScale({scale, scale, 1});
    ResizeIcon();
}

void UIDecoScrollItem::InitForTutorial(IFillShadowGameHint* hint, UIDecoScroll* tray, InfoPtr info) {
    SetReferences(hint, tray);
    Setup(std::move(info));
}

}  // namespace velmo
