/*
 * Builds the fly-in's objects and runs its flights. Create registers the templates, then makes the
 * manager under the scene's canvas and two pools on a separate canvas. Play takes a group from a
 * pool, shows the input blocker, starts the jumps and sets a timer of its own, so the callback
 * depends on neither a group nor a tween. PlayRewardList starts one such flight for each shown
 * item, and RewardTargets picks where it ends.
 */
#include "game/Scripts/UI/Room/UIDoJumpManager.h"

#include <string>
#include <vector>

#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Room/UIDoJump.h"
#include "game/Scripts/UI/Room/UIDoJumpGroup.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/UI/Room/UIListItem.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/Utils/ObjectPool/VelmoObjectPool.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

namespace velmo {

namespace {

void Stretched(host::GameObject* go) {
    tarn::RectTransformExtensions::FullScreen(*static_cast<host::RectTransform*>(go->transform()), false);
}

// One flying item: the item widget, with "+" beside it for energy (or the amount of a payment), positioned
// by its lower left anchor.
UIDoJump* BuildJump(host::Transform* parent, int index) {
    host::GameObject* go = host::DefaultControls::CreateUIObject("Jump " + std::to_string(index), parent);
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    // With both anchors in the lower left corner, ScreenToCanvas has no anchor offset to subtract
    // and the position counts from that corner.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({96, 120});
    host::GameObject* item = host::Engine::Current().templates().Instantiate(UIItem::kTemplateName, go->transform());
    host::Text* plus = host::DefaultControls::CreateText("Energy Text", go->transform());
    plus->SetText("+");
    plus->SetFontSize(40);
    plus->SetColor({0.357f, 0.608f, 0.835f, 1.0f});
    plus->SetRaycastTarget(false);
    plus->SetAlignment(host::TextAnchor::MiddleRight);
    plus->rectTransform()->SetAnchoredPosition({-80, 12});
    plus->rectTransform()->SetSizeDelta({88, 48});  // room for a payment's "−50"
    auto* jump = go->AddComponent<UIDoJump>();
    // Canvas and camera stay unset because a template does not know where it will be placed; the
    // jump looks them up through its parents when it plays.
    jump->SetWidgets(nullptr, item ? item->GetComponent<UIItem>() : nullptr, plus->gameObject(), nullptr);
    go->SetActive(false);
    return jump;
}

// The root is stretched over its parent so that the jumps' lower left anchor falls on the canvas's
// own corner. A smaller root would shift each flight by its offset.
host::GameObject* BuildGroup(const char* name, int jumps) {
    host::GameObject* root = host::DefaultControls::CreateUIObject(name);
    Stretched(root);
    std::vector<host::Ref<UIDoJump>> list;
    for (int i = 0; i < jumps; ++i) list.emplace_back(BuildJump(root->transform(), i));
    root->AddComponent<UIDoJumpGroup>()->SetJumps(std::move(list));
    return root;
}

// The pool's object is stretched too and is the container of its groups, which keeps the chain
// from canvas to jump at full size.
VelmoObjectPool* BuildPool(host::Transform* canvas, const char* name, const char* groupTemplate) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, canvas);
    Stretched(go);
    auto* pool = go->AddComponent<VelmoObjectPool>();
    pool->SetObjectTemplate(groupTemplate);
    pool->SetContainer(go->transform());
    return pool;
}

// A root screen canvas over the popups, scaled as the scene's canvas is.
host::Transform* BuildFlightCanvas(host::Transform* sceneCanvas) {
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Fly-in Canvas");
    canvas->SetSortingOrder(UIDoJumpManager::kSortingOrder);
    const host::Canvas* scene = sceneCanvas ? sceneCanvas->gameObject()->GetComponentInParent<host::Canvas>(true) : nullptr;
    if (scene && scene->rootCanvas()) scene = scene->rootCanvas();
    const host::CanvasScaler* model = scene ? scene->gameObject()->GetComponent<host::CanvasScaler>() : nullptr;
    // The same scaling keeps the flying items in proportion to the scene's widgets. Without a
    // scaler to copy from, the new canvas keeps its own settings.
    if (auto* scaler = canvas->gameObject()->GetComponent<host::CanvasScaler>(); scaler && model) {
        scaler->SetUiScaleMode(model->uiScaleMode());
        scaler->SetReferenceResolution(model->referenceResolution());
        scaler->SetMatchWidthOrHeight(model->matchWidthOrHeight());
    }
    // The flight canvas is a root of its own, so it does not outlive a scene change along with the
    // scene's canvas unless it is marked as well.
    if (scene && scene->gameObject()->IsDontDestroyOnLoad()) host::Object::DontDestroyOnLoad(canvas->gameObject());
    return canvas->transform();
}

}  // namespace

UIDoJumpManager::JumpSetting UIDoJumpManager::RewardFlight() {
    JumpSetting flight;
    flight.Duration = 0.6f;
    flight.Ease = host::Ease::OutQuad;
    return flight;
}

// Templates are registered only under names not yet taken, so a further call for another scene
// reuses them and makes just a new manager, canvas and pools.
UIDoJumpManager* UIDoJumpManager::Create(host::Transform* canvas) {
    host::Templates& templates = host::Engine::Current().templates();
    if (!templates.Has(UIItem::kTemplateName)) templates.Register(UIItem::kTemplateName, UIItem::BuildTemplate);
    if (!templates.Has(kSingleTemplate)) templates.Register(kSingleTemplate, [] { return BuildGroup(kSingleTemplate, 1); });
    if (!templates.Has(kMultiplyTemplate))
        templates.Register(kMultiplyTemplate, [] { return BuildGroup(kMultiplyTemplate, 3); });
    host::GameObject* go = host::DefaultControls::CreateUIObject("Do Jump Manager", canvas);
    Stretched(go);
    auto* manager = go->AddComponent<UIDoJumpManager>();
    host::Transform* flights = BuildFlightCanvas(canvas);
    manager->SetPools(BuildPool(flights, "Single Jumps", kSingleTemplate),
                      BuildPool(flights, "Multiply Jumps", kMultiplyTemplate));
    return manager;
}

void UIDoJumpManager::SetPools(VelmoObjectPool* single, VelmoObjectPool* multiply) {
    single_ = single;
    multiply_ = multiply;
}

host::Task<> UIDoJumpManager::Play(Type type, const PathSetting& path, std::function<void()> onComplete,
                                   std::optional<JumpSetting> jump) {
    VelmoObjectPool* pool = type == Type::Single ? single_.Get() : multiply_.Get();
    VelmoObjectPoolItem* pooled = pool ? pool->Get() : nullptr;
    auto* group = dynamic_cast<UIDoJumpGroup*>(pooled);
    if (!group) host::Debug::LogError("UIDoJumpManager: no jump group to play; the reward still arrives");

    // The panel is remembered here so that the one shown is the one hidden later, and the Ref lets
    // it be destroyed in between.
    host::Ref<UIInputBlockingPanel> blocker;
    if (UIInputBlockingPanel::IsInstanceValid()) {
        blocker = UIInputBlockingPanel::Instance();
        blocker->Show(false);
    }
    // The pointer leads to this call's own parameter. That is enough, because a jump copies the
    // values before its Play returns.
    if (group) group->Play(path, jump ? &*jump : nullptr);

    // The time comes from the settings passed in, or from defaultDuration, and is cut to whole
    // milliseconds: 0.6 s with no delay gives 600.
    const float seconds = jump ? jump->Duration + jump->Delay : defaultDuration;
    const int milliseconds = static_cast<int>(seconds * 1000.0f);
    // The counter is held for the same rounded time as the timer below, so its count-up and the
    // callback stay together.
    if (host::RectTransform* to = path.To.Get())
        if (UIMoney* money = to->gameObject()->GetComponentInParent<UIMoney>())
            money->HoldCountAt(to, milliseconds / 1000.0f);
    host::TaskCompletionSource<> done;
    // The order matters: the callback runs while input is still blocked, then the blocker goes,
    // and only then does the task complete, so awaiting code finds the grant made.
    auto finish = [onComplete = std::move(onComplete), blocker, done]() mutable {
        if (onComplete) onComplete();
        if (blocker) blocker->Hide();
        done.SetResult();
    };
    // Without a positive time the callback runs inside this call, and the returned task is already
    // complete.
    if (milliseconds <= 0)
        finish();
    else
        host::Engine::Current().AddRealTimer(milliseconds / 1000.0, std::move(finish));
    return done.GetTask();
}

// A kind whose own target is unset or destroyed falls back to the other target, so a gem without a
// gem counter flies to it. The result is null when that one is missing too.
host::RectTransform* UIDoJumpManager::RewardTargets::Of(ItemType type) const {
    const host::Ref<host::RectTransform>* target = &other;
    if (type == ItemType::Coin) target = &coin;
    if (type == ItemType::Gem) target = &gem;
    if (type == ItemType::Energy) target = &energy;
    if (type == ItemType::Voucher && voucher) target = &voucher;
    return target->Get() ? target->Get() : other.Get();
}

std::vector<host::Task<>> UIDoJumpManager::PlayRewardList(const UIListItem& list, const RewardTargets& targets) {
    std::vector<host::Task<>> flights;
    for (const host::Ref<UIItem>& widget : list.AllUIItems()) {
        // Destroyed, hidden and empty widgets get no flight, so the result can be shorter than the
        // list.
        if (!widget || !widget->gameObject()->activeSelf() || !widget->ItemInfo()) continue;
        const QLXItem& item = *widget->ItemInfo();
        auto* from = static_cast<host::RectTransform*>(widget->transform());
        // The callback is empty: these flights only show the reward, and granting it is left to
        // the caller. All start at once.
        flights.push_back(Play(Type::Single, {item, from, targets.Of(item.Type), {}}, {}, RewardFlight()));
    }
    return flights;
}

}  // namespace velmo
