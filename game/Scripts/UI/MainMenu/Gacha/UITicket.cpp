/*
 * Shows the player's ticket balance as a small framed counter and counts to the new number when
 * the balance changes. Build creates the widgets in code and binds them; Awake subscribes to the
 * ticket event, Start fills in the icon and the current balance, and each later event restarts the
 * count. Every balance goes through Show, which keeps the unrounded value in shown_ for the tween
 * to read back.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UITicket.h"

#include <cmath>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/text/NumberFormat.h"
#include "host/tween/Tweens.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace velmo {

namespace {

using L = SceneLook;

PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

}  // namespace

void UITicket::Bind(host::RectTransform* rect, host::Text* label, tarn::ui::UIAnimationComponent* punch) {
    _rectTranTicket = rect;
    _lblTicket = label;
    _animCompPunchTicket = punch;
}

// With no hub at this point nothing is subscribed and hub_ stays empty, which OnDestroy takes as
// nothing to undo.
void UITicket::Awake() {
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    hub_ = hub;
    ticketSub_ = hub->Properties().EventChangeTicket.Subscribe(this, [this](int o, int n) { ChangeTicket(o, n); });
}

void UITicket::Start() {
    if (auto* icon = gameObject()->GetComponentInChildren<UIIcon>(true))
        icon->Setup(std::to_string(static_cast<int>(ItemType::Ticket)), ItemType::Ticket, false);
    Setup();
}

// The tween's callbacks capture this, so it must end before the object does. The unsubscribe goes
// to the hub remembered in Awake, because ticketSub_ was issued by that one.
void UITicket::OnDestroy() {
    tween_.Kill();
    host::Tweens::Kill(this);
    PlayerDatabase* hub = hub_.Get();
    hub_ = nullptr;
    if (hub) hub->Properties().EventChangeTicket.Unsubscribe(ticketSub_);
}

void UITicket::Setup() {
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    // A count still running would overwrite the balance on its next step.
    tween_.Kill();
    Show(static_cast<float>(hub->Properties().Ticket()));
}

// Rounds down for display only: counting from 3 to 5, a value of 4.7 reads 4. If formatting yields
// nothing, the plain integer is shown.
void UITicket::Show(float value) {
    shown_ = value;
    if (host::Text* label = _lblTicket.Get())
        label->SetText(host::NumberFormat::Format(std::floor(static_cast<double>(value)), QLXDefine::FormatMoney)
                           .value_or(std::to_string(static_cast<long long>(value))));
}

// Counts from the event's old value, not from the number on screen: a 3 to 5 count interrupted at
// 4 by a change from 5 to 6 jumps to 5 first.
void UITicket::ChangeTicket(int oldTicket, int newTicket) {
    tween_.Kill();
    Show(static_cast<float>(oldTicket));
    tween_ = host::Tweens::To([this] { return shown_; }, [this](float v) { Show(v); }, static_cast<float>(newTicket),
                              kCountSeconds)
                 .SetTarget(this);
    if (tarn::ui::UIAnimationComponent* punch = _animCompPunchTicket.Get()) punch->StartLoopAnimation();
}

UITicket* UITicket::Build(host::Transform* parent) {
    host::Image* frame = host::DefaultControls::CreateImage("Ticket", parent);
    frame->SetColor(L::kBorder);
    frame->SetRaycastTarget(false);
    host::RectTransform* rect = frame->rectTransform();
    rect->SetSizeDelta({132, 44});
    host::Image* fill = host::DefaultControls::CreateImage("Fill", frame->transform());
    host::RectTransform* fillRect = L::Stretch(fill->gameObject());
    // The inset of 2 on each side leaves the frame's colour visible as a border.
    fillRect->SetOffsetMin({2, 2});
    fillRect->SetOffsetMax({-2, -2});
    fill->SetColor(L::kPanel);
    fill->SetRaycastTarget(false);

    host::Image* iconImage = host::DefaultControls::CreateImage("Icon", frame->transform());
    L::Place(iconImage->gameObject(), {0.0f, 0.5f}, {22, 0}, {40, 40});
    iconImage->SetRaycastTarget(false);
    iconImage->SetPreserveAspect(true);
    auto* icon = iconImage->gameObject()->AddComponent<UIIcon>();
    icon->SetImage(iconImage);
    auto* punch = iconImage->gameObject()->AddComponent<tarn::ui::UIAnimationComponent>();
    tarn::ui::animation::TweenScale& scale = punch->LoopBehavior.Animation.Scale;
    punch->LoopBehavior.Animation.AnimationType = tarn::ui::animation::AnimationType::Loop;
    scale.Enabled = true;
    scale.UseCustomFromAndTo = true;
    scale.From = {1, 1, 1};
    scale.To = {1.25f, 1.25f, 1};
    scale.NumberOfLoops = 2;  // out and back once
    scale.Duration = 0.15f;

    host::Text* label = L::Label("Amount", frame->transform(), 22, L::kTextPrimary);
    L::Place(label->gameObject(), {0.5f, 0.5f}, {18, 0}, {84, 40});
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(12);
    label->SetResizeTextMaxSize(22);
    label->SetText("0");

    // Awake touches none of the bound widgets, but Start needs the label to show the balance.
    auto* ticket = frame->gameObject()->AddComponent<UITicket>();
    ticket->Bind(rect, label, punch);
    return ticket;
}

}  // namespace velmo
