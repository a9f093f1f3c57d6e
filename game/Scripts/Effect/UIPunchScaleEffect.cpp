#include "game/Scripts/Effect/UIPunchScaleEffect.h"

#include <cmath>
#include <numbers>

#include "host/core/Time.h"
#include "host/core/Transform.h"

namespace velmo {

void UIPunchScaleEffect::OnEnable() {
    restScale_ = transform()->localScale();
    elapsed_ = 0.0f;
}

void UIPunchScaleEffect::OnDisable() { transform()->SetLocalScale(restScale_); }

void UIPunchScaleEffect::Update() {
    elapsed_ += host::Time::unscaledDeltaTime();
    const float phase = period > 0.0f ? std::fmod(elapsed_, period) / period : 0.0f;
    const float k = 1.0f + amount * std::abs(std::sin(phase * std::numbers::pi_v<float>));
    transform()->SetLocalScale({restScale_.x * k, restScale_.y * k, restScale_.z});
}

}  // namespace velmo
