/*
 * Shows a room's short effects: smoke puffs, wrong-tap crosses and time popups from pools, plus a
 * single flash and the completion fireworks. A pooled effect is taken, dressed with sprites,
 * placed, and given back by a routine after its delay. The sprites come from an atlas that Start
 * loads in the background, so objects are dressed both when it arrives and again when shown. Awake
 * reads the template names from scene_, which must be filled before then; the time popup's pool
 * exists only after SetupTimePopupEffect.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Effects/FillShadowGameEffect.h"

#include <string>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/UIPopupTimer.h"
#include "host/core/Debug.h"
#include "host/render/SpriteRenderer.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

void FillShadowGameEffect::Awake() {
    poolSmoke_ = MakePool(scene_.smokeTemplate, _smokePreloadCount);
    // Hides the fireworks and the sky from the outset, in case the scene has them switched on.
    StopEffectCompleteARoom();
    poolWrongTap_ = MakePool(scene_.wrongTapTemplate, _wrongTapPreloadCount);
}

// Starts the atlas load. Without a bundle name nothing is loaded and Dress leaves the objects as
// they are.
void FillShadowGameEffect::Start() {
    if (scene_.spriteBundle.empty()) return;
    const host::Ref<FillShadowGameEffect> self(this);
    StartRoutine(VelmoResourceManager::StreamingAssetKit().LoadAtlasConroutine(
        scene_.spriteBundle, [self](host::Ref<VelmoAtlas> atlas) {
            // Loading may outlast this object or bring no atlas; in both cases there is nothing to
            // dress.
            if (!self || !atlas) return;
            self->atlas_ = atlas;
            // Pools are visited through pointers to the optionals because the time popup's may not
            // be set up yet. Items shown later are covered by Take.
            for (const std::optional<Pool>* pool : {&self->poolSmoke_, &self->poolWrongTap_, &self->poolTimePopup_})
                if (*pool)
                    for (const host::Ref<host::Transform>& item : (*pool)->allObjs())
                        if (item) self->Dress(item->gameObject());
            if (CompleteGameFireworks* fireworks = self->scene_.completeFireworks.Get())
                self->Dress(fireworks->gameObject());
            if (host::GameObject* flash = self->scene_.fireworkFlash.Get()) self->Dress(flash);
        }));
}

// Makes a pool with up to preload items under the effect container. An empty template name gives
// an empty pool, and an item that can't be made is skipped, so the pool may start with fewer than
// asked.
FillShadowGameEffect::Pool FillShadowGameEffect::MakePool(const std::string& templateName, int preload) {
    std::vector<host::Ref<host::Transform>> made;
    host::Transform* container = scene_.effectContainer.Get();
    for (int i = 0; i < preload && !templateName.empty(); ++i)
        if (auto* item = tarn::utils::OxUtils::InstantiateObject<host::Transform>(templateName, container))
            made.emplace_back(item);
    return Pool(templateName, scene_.effectContainer, std::move(made));
}

// Gives each renderer without a sprite the atlas sprite named like its game object, inactive
// children included. The object names in a template must therefore match the atlas. Renderers that
// have a sprite keep it, so repeated calls do no harm.
void FillShadowGameEffect::Dress(host::GameObject* object) const {
    const VelmoAtlas* atlas = atlas_.Get();
    if (!object || !atlas) return;
    for (host::SpriteRenderer* renderer : object->GetComponentsInChildren<host::SpriteRenderer>(true))
        if (!renderer->sprite())
            if (host::Ref<host::Sprite> sprite = atlas->GetSprite(renderer->gameObject()->name()))
                renderer->SetSprite(sprite);
}

// Gets an item and dresses it, which also covers items that were made before the atlas arrived.
// The result can be empty, so callers must test it.
host::Ref<host::Transform> FillShadowGameEffect::Take(std::optional<Pool>& pool, const std::string& templateName) {
    // A scene without the effect's template shows nothing (and does not ask for a nameless template).
    if (!pool || templateName.empty()) return {};
    host::Ref<host::Transform> item = pool->Get();
    if (item) Dress(item->gameObject());
    return item;
}

// The item is passed by value on purpose: the routine keeps its own copy across the wait, where a
// reference to the caller's local would dangle. The pool is a pointer to a member of this object.
host::Routine FillShadowGameEffect::GiveBack(std::optional<Pool>* pool, host::Ref<host::Transform> item, float seconds) {
    co_await host::WaitSeconds{seconds};
    // The routine ends with the effects' object; the item may have gone with its scene meanwhile.
    if (item && *pool) (*pool)->Remove(item);
}

host::Routine FillShadowGameEffect::HideAfter(host::Ref<host::GameObject> object, float seconds) {
    co_await host::WaitSeconds{seconds};
    if (object) object->SetActive(false);
}

// Has to run before ShowTimePopup, which shows nothing without this pool. The cost set here
// reaches the preloaded popups only; ShowTimePopup sets it again for the one it shows.
void FillShadowGameEffect::SetupTimePopupEffect(int cost) {
    poolTimePopup_ = MakePool(scene_.timePopupTemplate, _timePopUpPreloadCount);
    for (const host::Ref<host::Transform>& item : poolTimePopup_->allObjs())
        if (auto* popup = item ? item->gameObject()->GetComponent<UIPopupTimer>() : nullptr) popup->SetCost(cost);
}

// Grows the puff with the mean of two sides of the piece: y with x, or y with z when it hangs on a
// wall. Sides 4 and 6 give (5 - 2) * 0.2 + 1 = 1.6; a mean of 2 or less gives 1, so a puff is not
// shrunk for small pieces.
float FillShadowGameEffect::PuffScale(host::Vector3 isoSize, bool wallHang) {
    const float a = isoSize.y;
    const float b = wallHang ? isoSize.z : isoSize.x;
    const float k = ((a + b) * 0.5f - 2.0f) * 0.2f;
    return k > 0 ? k + 1.0f : 1.0f;
}

// The config row is needed only to tell whether the piece hangs on a wall; a missing row is
// logged, a missing deco is passed over quietly.
void FillShadowGameEffect::ShowEffectFitShadow(const QLXDecoShadow& shadow) {
    const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(shadow.Id);
    if (!row) {
        host::Debug::LogError("null deco record " + std::to_string(shadow.Id));
        return;
    }
    const QLXDeco* deco = shadow.Deco();
    if (!deco) return;
    const host::Ref<host::Transform> puff = Take(poolSmoke_, scene_.smokeTemplate);
    if (!puff) return;
    const float scale = PuffScale(deco->Size(), row->IsWallHang);
    puff->SetLocalScale({scale, scale, scale});
    // The puff stands at the bottom centre of the piece, converted from isometric to world
    // coordinates.
    const host::Vector2 at = IsoWorld::IsoToWorld(deco->CenterBottomIsoPosition());
    puff->SetPosition({at.x, at.y, 0});
    StartRoutine(GiveBack(&poolSmoke_, puff, _smokeDisableAfter));
}

void FillShadowGameEffect::ShowWrongTapMarkPenalty(host::Vector3 point) {
    const host::Ref<host::Transform> cross = Take(poolWrongTap_, scene_.wrongTapTemplate);
    if (!cross) return;
    cross->SetPosition(point);
    cross->SetLocalScale({kTapEffectScale, kTapEffectScale, kTapEffectScale});
    StartRoutine(GiveBack(&poolWrongTap_, cross, _wrongTapDisableAfter));
}

// A popup without the UIPopupTimer component is still shown and given back, just without a cost or
// the rise.
void FillShadowGameEffect::ShowTimePopup(host::Vector3 point, int cost) {
    const host::Ref<host::Transform> item = Take(poolTimePopup_, scene_.timePopupTemplate);
    if (!item) return;
    auto* popup = item->gameObject()->GetComponent<UIPopupTimer>();
    if (popup) popup->SetCost(cost);
    item->SetLocalScale({kTapEffectScale, kTapEffectScale, kTapEffectScale});
    item->SetPosition(point);
    if (popup) popup->Rise();  // it came on before it was moved here
    StartRoutine(GiveBack(&poolTimePopup_, item, _timePopupDisableAfter));
}

// The flash is one scene object, not a pooled one, so it is switched on and later off instead of
// being taken and returned.
void FillShadowGameEffect::ShowEffectFireworkFlash() {
    host::GameObject* flash = scene_.fireworkFlash.Get();
    if (!flash) return;
    Dress(flash);
    flash->SetActive(true);
    StartRoutine(HideAfter(host::Ref<host::GameObject>(flash), _fireworkFlashDisableAfter));
}

void FillShadowGameEffect::ShowEffectCompleteARoom(CompleteGameEffectType type, std::function<void()> onCompleted) {
    if (type != CompleteGameEffectType::Fireworks) return;
    // The sky goes off before the fireworks are looked up, so it is hidden even when they are
    // missing.
    if (host::GameObject* sky = scene_.bgSkybox.Get()) sky->SetActive(false);
    CompleteGameFireworks* fireworks = scene_.completeFireworks.Get();
    if (!fireworks) {
        // Without its sequence the room must still reach its completion.
        host::Debug::LogError("FillShadowGameEffect: no fireworks");
        if (onCompleted) onCompleted();
        return;
    }
    Dress(fireworks->gameObject());
    fireworks->Show(std::move(onCompleted));
}

// Only switches the fireworks object on; the sequence with its callback is started by
// ShowEffectCompleteARoom.
void FillShadowGameEffect::ActiveEffectCompleteARoom() {
    if (CompleteGameFireworks* fireworks = scene_.completeFireworks.Get()) fireworks->gameObject()->SetActive(true);
    if (host::GameObject* sky = scene_.bgSkybox.Get()) sky->SetActive(false);
}

void FillShadowGameEffect::StopEffectCompleteARoom() {
    if (CompleteGameFireworks* fireworks = scene_.completeFireworks.Get()) fireworks->gameObject()->SetActive(false);
    if (host::GameObject* sky = scene_.bgSkybox.Get()) sky->SetActive(false);
}

}  // namespace velmo
