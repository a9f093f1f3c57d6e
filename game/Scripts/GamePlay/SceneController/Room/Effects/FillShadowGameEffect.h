#pragma once
// FillShadowGameEffect: the short effects of a room play, pooled: the puff where an item was placed, the
// cross of a wrong tap and the rising penalty text of the find-out rooms, the flash behind a new best
// time, and the end-of-room fireworks. Each effect taken from a pool is given back after its lifetime.
//
//   effects->ShowEffectFitShadow(filled);   // a puff sized to the deco
//   effects->ShowEffectCompleteARoom(CompleteGameEffectType::Fireworks, [] { /* show the completion */ });
//
// The scene hands over its templates and objects in one Scene record before the object wakes; the pools
// are made when it wakes. The sprites come from the effects' atlas once it has loaded: each sprite
// renderer of an effect without a sprite gets the atlas sprite of its object's name.

#include <functional>
#include <optional>
#include <string>

#include "game/Scripts/Effect/CompleteGameEffect.h"
#include "game/Scripts/Effect/CompleteGameFireworks.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/Transform.h"
#include "host/math/Vector3.h"
#include "kit/ResourceManager/AtlasSystem/VelmoAtlas.h"
#include "ui-framework/Utils/ObjectPool/OxObjectPool.h"

namespace velmo {

class FillShadowGameEffect : public host::Behaviour {
public:
    using Pool = tarn::utils::OxObjectPool<host::Transform>;

    // The scene's templates, objects and lifetimes; any object may be absent.
    struct Scene {
        host::Ref<host::Transform> effectContainer;
        std::string smokeTemplate;
        std::string wrongTapTemplate;
        std::string timePopupTemplate;
        host::Ref<CompleteGameFireworks> completeFireworks;
        host::Ref<host::GameObject> fireworkFlash;
        host::Ref<host::GameObject> bgSkybox;
        // The atlas whose sprites dress the effects; none leaves them as their templates draw them.
        std::string spriteBundle;
    };
    void SetScene(Scene scene) { scene_ = std::move(scene); }
    const Scene& scene() const { return scene_; }

    // ---- lifetimes and counts (seconds; the scene may change them before the object wakes) ----
    int _smokePreloadCount = 2;
    float _smokeDisableAfter = 1.2f;
    float _fireworkFlashDisableAfter = 0.5f;
    float _wrongTapDisableAfter = 3.5f;
    int _wrongTapPreloadCount = 1;
    float _timePopupDisableAfter = 0.1f;
    int _timePopUpPreloadCount = 3;
    // The scale of a cross and of a penalty text.
    static constexpr float kTapEffectScale = 0.7f;

    // The penalty texts prepared with this cost.
    void SetupTimePopupEffect(int cost);
    // A puff at the filled silhouette's deco, larger for larger decos; "null deco record {0}" without the
    // deco's row.
    void ShowEffectFitShadow(const QLXDecoShadow& shadow);
    void ShowWrongTapMarkPenalty(host::Vector3 point);
    void ShowTimePopup(host::Vector3 point, int cost);
    void ShowEffectFireworkFlash();
    // Fireworks: the sky off, then the sequence, which calls onCompleted at its end; any other type does
    // nothing and never calls it.
    void ShowEffectCompleteARoom(CompleteGameEffectType type, std::function<void()> onCompleted);
    void ActiveEffectCompleteARoom();
    void StopEffectCompleteARoom();
    // Shows nothing.
    void SetupWrongTapMark() {}

    // The puff's scale for a deco of that iso size: ((a + b) / 2 - 2) / 5 above 1, a its size y and b its
    // size z on a wall, else its size x.
    static float PuffScale(host::Vector3 isoSize, bool wallHang);

    const Pool* SmokePool() const { return poolSmoke_ ? &*poolSmoke_ : nullptr; }
    const Pool* WrongTapPool() const { return poolWrongTap_ ? &*poolWrongTap_ : nullptr; }
    const Pool* TimePopupPool() const { return poolTimePopup_ ? &*poolTimePopup_ : nullptr; }
    const VelmoAtlas* Atlas() const { return atlas_.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    // Made from the template under the container, waiting in the pool.
    Pool MakePool(const std::string& templateName, int preload);
    // Puts the atlas sprite of each renderer's object name on the renderers without a sprite.
    void Dress(host::GameObject* object) const;
    host::Ref<host::Transform> Take(std::optional<Pool>& pool, const std::string& templateName);
    host::Routine GiveBack(std::optional<Pool>* pool, host::Ref<host::Transform> item, float seconds);
    host::Routine HideAfter(host::Ref<host::GameObject> object, float seconds);

    Scene scene_;
    std::optional<Pool> poolSmoke_;
    std::optional<Pool> poolWrongTap_;
    std::optional<Pool> poolTimePopup_;
    host::Ref<VelmoAtlas> atlas_;
};

}  // namespace velmo
