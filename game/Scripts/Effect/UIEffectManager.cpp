/*
 * Flies one of three tokens along a tweened jump while input is blocked. A request picks its token
 * by type, blocks input, marks the token as jumping, places and shows it, then starts the tween.
 * The landing callback hides the token, clears the mark, gives input back and only then calls the
 * requester. The mark on the token links the two halves: while it is set, further requests for
 * that token are dropped.
 */
#include "game/Scripts/Effect/UIEffectManager.h"

#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/tween/Tweens.h"

namespace velmo {

namespace {

void Deactivate(const host::Ref<UIEffectJumpObject>& token) {
    if (token) token->gameObject()->SetActive(false);
}

}  // namespace

void UIEffectManager::Awake() {
    ManualSingletonActor::Awake();
    InitMoveJumpCoinEffect();
    InitMoveJumpGemEffect();
    InitMoveJumpEnergyEffect();
}

void UIEffectManager::SetTokens(UIEffectJumpObject* coin, UIEffectJumpObject* gem, UIEffectJumpObject* energy) {
    _jumpCoinObj = coin;
    _jumpGemObj = gem;
    _jumpEnergyObj = energy;
}

void UIEffectManager::InitMoveJumpCoinEffect() { Deactivate(_jumpCoinObj); }
void UIEffectManager::InitMoveJumpGemEffect() { Deactivate(_jumpGemObj); }
void UIEffectManager::InitMoveJumpEnergyEffect() { Deactivate(_jumpEnergyObj); }

void UIEffectManager::SetupBeforeShowEffect() {
    // Without a panel instance the jump still runs, only without the block.
    if (UIInputBlockingPanel::IsInstanceValid()) UIInputBlockingPanel::Instance()->Show(false);
}

void UIEffectManager::SetupAfterShowEffect() {
    if (UIInputBlockingPanel::IsInstanceValid()) UIInputBlockingPanel::Instance()->Hide();
}

UIEffectJumpObject* UIEffectManager::Token(JumpEffectType type) const {
    switch (type) {
        case JumpEffectType::Coin: return _jumpCoinObj.Get();
        case JumpEffectType::Gem: return _jumpGemObj.Get();
        case JumpEffectType::Energy: return _jumpEnergyObj.Get();
    }
    return nullptr;
}

void UIEffectManager::ShowEffectMoveJumpObject(JumpEffectType type, EffectJumpData data,
                                               std::function<void()> onComplete, const std::string& text,
                                               std::optional<EffectJumpSetting> setting) {
    data.LocalCamera.Reset();
    const EffectJumpSetting jump = setting.value_or(EffectJumpSetting{});
    const int number = static_cast<int>(type);
    // An enum can hold a number outside its names after a cast, so the range is checked before a
    // token is looked up.
    if (number < 0 || number > 2) {
        host::Debug::LogError("Error! Jump other type: " + std::to_string(number));
        return;
    }
    UIEffectJumpObject* token = Token(type);
    // Checked before input is blocked: a dropped request must not leave the screen blocked.
    if (!token || token->IsJumping) return;
    SetupBeforeShowEffect();
    token->IsJumping = true;
    // A missing start means the token's present place, and a missing end means the start, so the
    // token then jumps on the spot.
    const host::Vector3 from = data.FromLocalRect ? data.FromLocalRect->position() : token->transform()->position();
    const host::Vector3 end = data.ToLocalRect ? data.ToLocalRect->position() : from;
    host::Transform* t = token->transform();
    // Only x and y come from the rectangles; the token keeps its own z here and at the landing
    // point.
    t->SetPosition({from.x, from.y, t->position().z});
    token->Setup(text);
    token->gameObject()->SetActive(true);
    // The callback runs after this call has returned, so it holds references it can test instead
    // of bare pointers.
    const host::Ref<UIEffectManager> self(this);
    const host::Ref<UIEffectJumpObject> flying(token);
    host::Tweens::Jump(t, {end.x, end.y, t->position().z}, jump.JumpPower, 1, jump.Duration)
        .SetEase(jump.JumpType)
        .OnComplete([self, flying, type, onComplete = std::move(onComplete)] {
            if (flying) flying->gameObject()->SetActive(false);
            if (self) {
                if (UIEffectJumpObject* same = self->Token(type)) same->IsJumping = false;
                self->SetupAfterShowEffect();
            }
            // Runs last, so the requester can ask for the next jump from here.
            if (onComplete) onComplete();
        });
}

}  // namespace velmo
