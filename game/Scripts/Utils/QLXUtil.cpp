/*
 * Implements the non-template helpers: the jump effect, world transform copying, the nonce, and
 * the purchase question. JumpRectEffect resolves cameras and transforms to two world points and
 * hands them to JumpRectEffectWithPosition, which starts the tween. BuyMoreGem and BuyMoreCoin
 * differ only in currency and question and share BuyMore, whose work happens in the message box
 * callback. Work that finishes later is reported through callbacks, so objects may have changed by
 * the time these run.
 */
#include "game/Scripts/Utils/QLXUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "host/core/GameObject.h"
#include "host/text/Hash.h"
#include "host/text/SecureRandom.h"
#include "host/tween/Tweens.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

namespace {

// 63 characters: W is not among them.
constexpr std::string_view kNonceCharset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-_";
// The length is also the acceptance limit in GenerateRandomString, so editing the set changes
// which random bytes are used.
static_assert(kNonceCharset.size() == 63);

// An empty reference when there is no UI manager; PointOnPlaneOf then takes world positions as
// they are.
host::Ref<host::Camera> UICamera() {
    if (!tarn::ui::UIManager::IsInstanceValid()) return {};
    return tarn::ui::UIManager::Instance()->UICamera;
}

// The world point on the jumper's plane under the screen point where the camera sees the target. Without
// a camera the target is on a screen overlay, where world and screen points agree.
host::Vector3 PointOnPlaneOf(const host::Transform& jumper, const host::Transform& target,
                             const host::Camera* camera) {
    host::Vector3 point = target.position();
    if (camera) point = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point));
    // Taking the jumper's own depth keeps the flight in its plane, whatever the depth of the start
    // and target.
    point.z = jumper.position().z;
    return point;
}

}  // namespace

host::Task<> QLXUtil::JumpRectEffect(EffectJumpPositionData& data, std::optional<EffectJumpSettingData> setting,
                                     bool inactiveWhenComplete, std::function<void()> done, bool) {
    if (!data.FromCam) data.FromCam = UICamera();
    if (!data.ToCam) data.ToCam = UICamera();
    host::RectTransform* jumper = data.RTransJumper.Get();
    const host::Transform* from = data.TransFrom.Get();
    const host::Transform* to = data.TransTo.Get();
    if (!jumper || !from || !to) {
        host::Debug::LogError("JumpRectEffect: no jumper, start or target");
        return host::CompletedTask();
    }
    // Both points are worked out once, before the jumper moves. A target that moves during the
    // flight is not followed.
    return JumpRectEffectWithPosition(data, PointOnPlaneOf(*jumper, *from, data.FromCam.Get()),
                                      PointOnPlaneOf(*jumper, *to, data.ToCam.Get()), setting,
                                      inactiveWhenComplete, std::move(done));
}

host::Task<> QLXUtil::JumpRectEffectWithPosition(EffectJumpPositionData& data, host::Vector3 from,
                                                 host::Vector3 to, std::optional<EffectJumpSettingData> setting,
                                                 bool inactiveWhenComplete, std::function<void()> done) {
    // Without settings the flight takes half a second, with one jump of power 3 and no delay.
    const EffectJumpSettingData s = setting.value_or(EffectJumpSettingData());
    host::RectTransform* jumper = data.RTransJumper.Get();
    if (!jumper) {
        host::Debug::LogError("JumpRectEffect: no jumper");
        return host::CompletedTask();
    }
    // A jumper hidden at the end of an earlier flight has to be shown again before it can be
    // reused.
    jumper->gameObject()->SetActive(true);
    jumper->SetPosition(from);
    // The completion callback holds this reference rather than the raw pointer, so it can test
    // whether the jumper still exists when the tween ends.
    host::Ref<host::RectTransform> jumperRef(jumper);
    host::Tweens::Jump(jumper, to, static_cast<float>(s.JumpPower), s.JumpNumber, s.Duration)
        .SetDelay(s.DelayTime)
        .SetEase(s.Ease)
        .SetTarget(jumper)
        .OnComplete([jumperRef, inactiveWhenComplete, done = std::move(done)] {
            if (inactiveWhenComplete && jumperRef) jumperRef->gameObject()->SetActive(false);
            // Runs outside the jumper test, so the caller is told of the end even when the jumper
            // is gone.
            if (done) done();
        });
    // Already complete while the flight is still running: code that must wait for the landing
    // belongs in done, not after awaiting this task.
    return host::CompletedTask();
}

void QLXUtil::CopyWorldTransformAccurate(const host::Transform& from, host::Transform& to) {
    to.SetPosition(from.position());
    to.SetRotation(from.rotation());
    const host::Vector3 world = from.lossyScale();
    const host::Transform* parent = to.parent();
    if (!parent) {
        to.SetLocalScale(world);
        return;
    }
    // Scale can only be set relative to the parent, so the parent's world scale is divided out:
    // world 2 under a parent of 0.5 needs local 4.
    const host::Vector3 p = parent->lossyScale();
    to.SetLocalScale(host::Vector3(world.x / p.x, world.y / p.y, world.z / p.z));
}

std::string QLXUtil::GenerateRandomString(int length) {
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string result;
    result.reserve(static_cast<std::size_t>(length));
    std::array<std::uint8_t, 16> bytes{};
    // Each block of 16 bytes yields about four characters, since 63 of 256 byte values are
    // accepted, so the loop usually needs several blocks.
    while (result.size() < static_cast<std::size_t>(length)) {
        host::SecureRandom::Fill(bytes);
        for (std::uint8_t b : bytes) {
            if (result.size() >= static_cast<std::size_t>(length)) break;
            // Bytes of 63 and above are thrown away rather than wrapped with a remainder. As 256 =
            // 4 * 63 + 4, wrapping would make the first four characters likelier than the rest;
            // dropping keeps all equally likely.
            if (b < kNonceCharset.size()) result += kNonceCharset[b];
        }
    }
    return result;
}

std::string QLXUtil::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return host::Hash::Sha256Hex(rawNonce);
}

void QLXUtil::BuyMoreGem(int amount) { BuyMore(ItemType::Gem, "Do you wan to buy more gem ?", amount); }

void QLXUtil::BuyMoreCoin(int amount) { BuyMore(ItemType::Coin, "Do you wan to buy more coin ?", amount); }

void QLXUtil::BuyMore(ItemType type, const char* question, int amount) {
    using Action = tarn::ui::UIMessageBox::MessageBoxAction;
    // The callback outlives this call, so it captures the type and amount by value; the question
    // is needed only here.
    tarn::ui::UIManager::ShowMessage(
        "", question, tarn::ui::UIMessageBox::MessageBoxType::OK_Cancel, [type, amount](Action action) {
            if (action != Action::Accept) return true;
            PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
            int balance = 0;
            // Read when the player accepts, not when the box opens, so coins or gems gained
            // meanwhile count. Without a database the balance stays 0 and the whole amount is
            // missing. Asking for 100 with 30 in hand leaves 70.
            if (hub) balance = type == ItemType::Gem ? hub->Properties().Gem() : hub->Properties().Coin();
            // A balance that already covers the amount lacks nothing: the shop never shows a negative need.
            const int missing = std::max(0, amount - balance);
            UIShopDlg::Open(UIShopDlg::ItemTypeToBuy(type, missing, true, false, ItemType::None));
            return true;
        });
}

// Kept out of the ToObject template so that every record type shares it; the entire map is written
// to the log.
void QLXUtil::LogBadMap(const std::string& json) { host::Debug::LogError("ToObject: the map does not fit: " + json); }

}  // namespace velmo
