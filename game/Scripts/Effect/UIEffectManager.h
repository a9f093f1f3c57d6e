#pragma once
// UIEffectManager: flies a coin, gem or energy token from one interface rectangle to another in one jump,
// with input blocked while it is in the air. A request for a token already in the air is dropped.
//
//   UIEffectManager::Instance()->ShowEffectMoveJumpObject(UIEffectManager::JumpEffectType::Coin,
//                                                         {from, to, {}}, [] { /* landed */ }, "+5", {});
//
// The three tokens are switched off when the manager is created.

#include <functional>
#include <optional>
#include <string>

#include "game/Scripts/Effect/UIEffectJumpObject.h"
#include "host/core/Ref.h"
#include "host/render/Camera.h"
#include "host/tween/Ease.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class UIEffectManager : public tarn::ManualSingletonActor<UIEffectManager> {
public:
    enum class JumpEffectType { Coin = 0, Gem = 1, Energy = 2 };

    struct EffectJumpData {
        host::Ref<host::RectTransform> FromLocalRect;
        host::Ref<host::RectTransform> ToLocalRect;
        host::Ref<host::Camera> LocalCamera;
    };
    struct EffectJumpSetting {
        float JumpPower = 1.0f;
        float Duration = 0.8f;
        host::Ease JumpType = host::Ease::OutFlash;
    };

    // Scene data: the three tokens; any may be absent.
    void SetTokens(UIEffectJumpObject* coin, UIEffectJumpObject* gem, UIEffectJumpObject* energy);

    // A type other than the three: "Error! Jump other type: {0}" and nothing; a token in the air: nothing.
    // Otherwise input is blocked until the token lands, then the callback runs.
    void ShowEffectMoveJumpObject(JumpEffectType type, EffectJumpData data, std::function<void()> onComplete,
                                  const std::string& text, std::optional<EffectJumpSetting> setting);

    void InitMoveJumpCoinEffect();
    void InitMoveJumpGemEffect();
    void InitMoveJumpEnergyEffect();
    // Input blocked (without the loading mark), and given back.
    void SetupBeforeShowEffect();
    void SetupAfterShowEffect();

    UIEffectJumpObject* Token(JumpEffectType type) const;

protected:
    void Awake() override;

private:
    host::Ref<UIEffectJumpObject> _jumpCoinObj;
    host::Ref<UIEffectJumpObject> _jumpGemObj;
    host::Ref<UIEffectJumpObject> _jumpEnergyObj;
};

}  // namespace velmo
