#pragma once
// QLXUtil: small utilities the game shares: dealing the first items off a list, enumeration names and
// loops, picking the newer of two saved models, records as key-value maps, the sign-in nonce, the UI fly
// (jump) effect, and the question that leads a player short of gems or coins to the shop.
//
//   std::vector<Deco*> batch = QLXUtil::ExtractItems(pending, 3);   // pending keeps the rest
//   QLXUtil::ForeachEnum<ItemType>([](ItemType t) { ... });          // ascending value
//
// Bad input (positions out of range, a map that does not fit the record) writes one error line and has no
// effect or gives the default.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Common/ItemType.h"
#include "host/core/Debug.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/core/Transform.h"
#include "host/math/Vector3.h"
#include "host/render/Camera.h"
#include "host/tween/Ease.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/ConfigSystem/ConfigEnum.h"
#include "kit/ConfigSystem/JsonField.h"

namespace host {
class RectTransform;
}

namespace velmo {

class QLXUtil {
public:
    struct EffectJumpSettingData {
        EffectJumpSettingData() = default;
        explicit EffectJumpSettingData(float duration) : Duration(duration) {}
        float Duration = 0.5f;
        float DelayTime = 0;
        int JumpPower = 3;
        int JumpNumber = 1;
        host::Ease Ease = host::Ease::Flash;
    };

    struct EffectJumpPositionData {
        host::Ref<host::RectTransform> RTransJumper;
        host::Ref<host::Transform> TransFrom;
        host::Ref<host::Transform> TransTo;
        // None: the UI manager's camera.
        host::Ref<host::Camera> FromCam;
        host::Ref<host::Camera> ToCam;
        host::Vector3 EndPoint;  // not used by the effects
    };

    // Moves the first `count` items into a new list (none for 0 or less, all when count reaches the size).
    template <class T>
    static std::vector<T> ExtractItems(std::vector<T>& list, int count);

    // Flies the jumper from what FromCam sees of TransFrom to what ToCam sees of TransTo. Missing cameras
    // are written into `data`. The task completes once the tween has started; `done` runs when it ends,
    // after the jumper is hidden if `inactiveWhenComplete`.
    static host::Task<> JumpRectEffect(EffectJumpPositionData& data, std::optional<EffectJumpSettingData> setting,
                                       bool inactiveWhenComplete, std::function<void()> done,
                                       bool moveToEndPoint = false);
    // The same between two world points.
    static host::Task<> JumpRectEffectWithPosition(EffectJumpPositionData& data, host::Vector3 from,
                                                   host::Vector3 to, std::optional<EffectJumpSettingData> setting,
                                                   bool inactiveWhenComplete, std::function<void()> done);

    // Gives `to` the world position, rotation and scale of `from`.
    static void CopyWorldTransformAccurate(const host::Transform& from, host::Transform& to);

    // A record as a key-value map and back, through the record's JsonFields.
    template <JsonMapped T>
    static nlohmann::ordered_json::object_t ToDictionary(const T& record) {
        nlohmann::ordered_json json = ToJson(record);
        return std::move(json.template get_ref<nlohmann::ordered_json::object_t&>());
    }
    // The default record, with an error line, when the map does not fit.
    template <JsonMapped T>
    static T ToObject(const nlohmann::ordered_json::object_t& map);

    template <class T>
    static bool IsNull(const T& value) {
        return value == T{};
    }

    // Of two saved models (pointers or optionals, each with a Version) the newer; a tie keeps the first.
    template <class P>
    static P CompareModel(P a, P b) {
        if (!a) return b;
        if (!b) return a;
        return a->Version < b->Version ? b : a;
    }

    template <class T>
    static void Swap(std::vector<T>& list, int i, int j);

    // Every named value of the enumeration, in ascending order of value.
    template <ConfigEnum E>
    static void ForeachEnum(const std::function<void(E)>& action);
    // The value's name; a value without one as its number.
    template <ConfigEnum E>
    static std::string EnumName(E value) {
        return CellConverter::KeyText(value);
    }
    // The value of exactly that name.
    template <ConfigEnum E>
    static std::optional<E> EnumFromName(std::string_view name);

    // Ask in an OK and Cancel box whether to buy more gems (coins); OK opens the popup Shop for that
    // currency, lacking what `amount` asks beyond the balance at that moment (none when it is covered).
    static void BuyMoreGem(int amount);
    static void BuyMoreCoin(int amount);

    // A sign-in nonce of letters, digits, '-' and '_' (no W) from the secure random source. Throws
    // std::invalid_argument for a length of 0 or less.
    static std::string GenerateRandomString(int length);
    // SHA-256 of the text's UTF-8 bytes, as 64 lower-case hex digits.
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

private:
    static void LogBadMap(const std::string& why);
    static void BuyMore(ItemType type, const char* question, int amount);
};

template <class T>
std::vector<T> QLXUtil::ExtractItems(std::vector<T>& list, int count) {
    std::vector<T> taken;
    if (count <= 0) return taken;
    if (static_cast<std::size_t>(count) >= list.size()) {
        taken.swap(list);
        return taken;
    }
    // The first count items in order; taking them off the front is removing the first equal item of each.
    taken.assign(std::make_move_iterator(list.begin()), std::make_move_iterator(list.begin() + count));
    list.erase(list.begin(), list.begin() + count);
    return taken;
}

template <JsonMapped T>
T QLXUtil::ToObject(const nlohmann::ordered_json::object_t& map) {
    if (auto record = FromJson<T>(nlohmann::ordered_json(map))) return *record;
    LogBadMap(nlohmann::ordered_json(map).dump());
    return T{};
}

template <class T>
void QLXUtil::Swap(std::vector<T>& list, int i, int j) {
    const auto size = static_cast<long long>(list.size());
    if (i < 0 || j < 0 || i >= size || j >= size) {
        host::Debug::LogError("Swap out of range: " + std::to_string(i) + ", " + std::to_string(j) + " of " +
                              std::to_string(size));
        return;
    }
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
}

template <ConfigEnum E>
void QLXUtil::ForeachEnum(const std::function<void(E)>& action) {
    if (!action) return;
    auto names = ConfigEnumNames(E{});
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
    for (const auto& entry : names) action(entry.value);
}

template <ConfigEnum E>
std::optional<E> QLXUtil::EnumFromName(std::string_view name) {
    for (const auto& entry : ConfigEnumNames(E{}))
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace velmo
