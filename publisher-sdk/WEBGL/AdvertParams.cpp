/*
 * Turns the text of a mini-game ad configuration into an AdvertParams. Parse checks the root, then
 * hands each known key to ReadRecord, which builds one optional record through a small lambda; the
 * lambda calls the Read overload that fits each field's type. Absent and null members are
 * tolerated at every level, but a member of the wrong type throws and the whole configuration is
 * lost, even if the record is one the game does not use. Unknown keys are ignored. Malformed JSON
 * and wrong types both reach the caller as std::runtime_error.
 */
#include "publisher-sdk/WEBGL/AdvertParams.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace VeySDK {
namespace {

using Json = nlohmann::json;

// The message names the member but not its record: Wrong("startNum", "an int") gives "startNum" is
// not an int, and several records have a startNum. Being noreturn, it also serves as the exit of
// the checks below, whose conversions rely on never being reached after it.
[[noreturn]] void Wrong(const char* key, const char* expected) {
    throw std::runtime_error(std::string("\"") + key + "\" is not " + expected);
}

// A member absent or null keeps its default.
const Json* Member(const Json& object, const char* key) {
    // The returned pointer points into the parsed tree, so it is good only while the root in Parse
    // lives and is not changed.
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

// Only true and false pass; 0, 1 and "true" throw. The overload is picked by the field's type, so
// changing a field from bool to int also changes which JSON is accepted for it.
void Read(const Json& object, const char* key, bool& into) {
    const Json* value = Member(object, key);
    if (!value) return;
    if (!value->is_boolean()) Wrong(key, "a boolean");
    into = value->get<bool>();
}

void Read(const Json& object, const char* key, int& into) {
    const Json* value = Member(object, key);
    if (!value) return;
    // Both limits of a 32-bit int are exact as doubles, so the comparison in the float branch does
    // not round at the edges.
    constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // The library stores a non-negative integer as unsigned and also answers true to
    // is_number_integer for it, so this test has to come first. 3000000000 lands here, exceeds
    // 2147483647 and throws instead of wrapping to a negative number.
    if (value->is_number_unsigned()) {
        const auto n = value->get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Wrong(key, "an int");
        into = static_cast<int>(n);
    } else if (value->is_number_integer()) {
        const auto n = value->get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) Wrong(key, "an int");
        into = static_cast<int>(n);
    } else if (value->is_number_float()) {
        const double n = value->get<double>();
        // Whole numbers written as floats are accepted: 3.0 becomes 3, while 2.5 throws. The range
        // is tested before the cast because converting an out-of-range double to int is undefined;
        // the negated form also rejects NaN. An integer too large for 64 bits is parsed as a float
        // and stopped here.
        if (!(n >= lowest && n <= highest) || std::trunc(n) != n) Wrong(key, "an int");
        into = static_cast<int>(n);
    } else {
        Wrong(key, "an int");
    }
}

void Read(const Json& object, const char* key, std::string& into) {
    const Json* value = Member(object, key);
    if (!value) return;
    // Numbers are not turned into text, so an id sent as 7 rather than "7" throws. An empty text
    // is accepted and stored.
    if (!value->is_string()) Wrong(key, "a text");
    into = value->get<std::string>();
}

// The members that most records open with.
template <class Record>
void ReadHeader(const Json& object, Record& record) {
    // A record passed here must have all four fields under these names; those without them read
    // their members directly in their own lambda.
    Read(object, "id", record.id);
    Read(object, "channelId", record.channelId);
    Read(object, "configType", record.configType);
    Read(object, "configTypeValue", record.configTypeValue);
}

// Absent or null leaves the optional empty, whereas {} gives a record holding its defaults, so the
// two cases stay distinguishable to callers.
template <class Record, class Fill>
void ReadRecord(const Json& object, const char* key, std::optional<Record>& into, Fill fill) {
    const Json* value = Member(object, key);
    if (!value) return;
    if (!value->is_object()) Wrong(key, "an object");
    // Filled as a local and moved in only when complete, so a throw halfway never leaves a partly
    // read record in the optional.
    Record record;
    fill(*value, record);
    into = std::move(record);
}

}  // namespace

// Gives nullopt only for the JSON text null. An empty text is not JSON and throws, and {} gives a
// value in which no record is set, adSwitch included, so test each optional before reading it.
std::optional<AdvertParams> AdvertParams::Parse(const std::string& text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        // Rethrown as runtime_error so that callers need not know the JSON library's exception
        // types.
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    if (root.is_null()) return std::nullopt;
    if (!root.is_object()) throw std::runtime_error("the configuration is not an object");

    AdvertParams p;
    // The order of these reads does not affect the result, only which of several wrong members is
    // reported. A new field needs its own Read line: a forgotten or misspelled key raises no error
    // and just keeps the default.
    ReadRecord(root, "adIntersControl", p.adIntersControl, [](const Json& j, AdIntersControl& r) {
        ReadHeader(j, r);
        Read(j, "startNum", r.startNum);
        Read(j, "intervalNum", r.intervalNum);
        Read(j, "intervalTime", r.intervalTime);
    });
    ReadRecord(root, "adInoutControlEntity", p.adInoutControlEntity,
               [](const Json& j, AdInoutControlEntity& r) {
                   Read(j, "channelId", r.channelId);
                   Read(j, "enableSwitch", r.enableSwitch);
                   Read(j, "popupType", r.popupType);
                   Read(j, "intervalNum", r.intervalNum);
                   Read(j, "intervalTime", r.intervalTime);
                   Read(j, "intersRatio", r.intersRatio);
                   Read(j, "nativeIntersRatio", r.nativeIntersRatio);
                   Read(j, "nativeSplashRatio", r.nativeSplashRatio);
                   Read(j, "splashAdvertRatio", r.splashAdvertRatio);
               });
    Read(root, "advertSwitch", p.advertSwitch);
    ReadRecord(root, "adDynamicNativeInters", p.adDynamicNativeInters,
               [](const Json& j, AdDynamicNativeInters& r) {
                   ReadHeader(j, r);
                   Read(j, "nativePasterSwitch", r.nativePasterSwitch);
                   Read(j, "nativePasterMostNumber", r.nativePasterMostNumber);
                   Read(j, "nativePasterBigPicStyle", r.nativePasterBigPicStyle);
                   Read(j, "nativeIntersSwitch", r.nativeIntersSwitch);
                   Read(j, "nativeIntersStartNumber", r.nativeIntersStartNumber);
                   Read(j, "nativeIntersIntervalTime", r.nativeIntersIntervalTime);
                   Read(j, "nativeIntersMaxNumber", r.nativeIntersMaxNumber);
                   Read(j, "nativePasterMaskSwitch", r.nativePasterMaskSwitch);
                   Read(j, "nativePasterHeightRatio", r.nativePasterHeightRatio);
                   Read(j, "nativePasterStartNumber", r.nativePasterStartNumber);
                   Read(j, "nativePasterIntervalTime", r.nativePasterIntervalTime);
                   Read(j, "nativeIntersRandomStyleSwitch", r.nativeIntersRandomStyleSwitch);
                   Read(j, "nativeIntersIntervalNumber", r.nativeIntersIntervalNumber);
                   Read(j, "nativePasterIntervalNumber", r.nativePasterIntervalNumber);
                   Read(j, "nativeLucencySwitch", r.nativeLucencySwitch);
                   Read(j, "nativeLucencyMaskSwitch", r.nativeLucencyMaskSwitch);
                   Read(j, "nativeLucencyStartNumber", r.nativeLucencyStartNumber);
                   Read(j, "nativeLucencyMaxNumber", r.nativeLucencyMaxNumber);
                   Read(j, "nativeLucencyIntervalTime", r.nativeLucencyIntervalTime);
                   Read(j, "nativeLucencyIntervalNumber", r.nativeLucencyIntervalNumber);
                   Read(j, "nativeLucencyHeightRatio", r.nativeLucencyHeightRatio);
                   Read(j, "nativeSplashSwitch", r.nativeSplashSwitch);
                   Read(j, "nativeSplashStartNumber", r.nativeSplashStartNumber);
                   Read(j, "nativeSplashMaxNumber", r.nativeSplashMaxNumber);
                   Read(j, "nativeSplashIntervalTime", r.nativeSplashIntervalTime);
                   Read(j, "nativeSplashIntervalNumber", r.nativeSplashIntervalNumber);
               });
    ReadRecord(root, "adCombineControl", p.adCombineControl, [](const Json& j, AdCombineControl& r) {
        ReadHeader(j, r);
        Read(j, "enableSwitch", r.enableSwitch);
        Read(j, "intersRatio", r.intersRatio);
        Read(j, "nativeIntersRatio", r.nativeIntersRatio);
        Read(j, "intersVideoRatio", r.intersVideoRatio);
        Read(j, "splashAdvertRatio", r.splashAdvertRatio);
        Read(j, "incentiveVideoRatio", r.incentiveVideoRatio);
    });
    ReadRecord(root, "adCombineDelayed", p.adCombineDelayed, [](const Json& j, AdCombineDelayed& r) {
        ReadHeader(j, r);
        Read(j, "delayedSwitch", r.delayedSwitch);
        Read(j, "ejectionTime", r.ejectionTime);
        Read(j, "ejectionInterval", r.ejectionInterval);
        Read(j, "ejectionEndTime", r.ejectionEndTime);
    });
    ReadRecord(root, "adVirtualKeyControl", p.adVirtualKeyControl, [](const Json& j, AdVirtualKeyControl& r) {
        Read(j, "virtualKeySwitch", r.virtualKeySwitch);
        // This one is a boolean despite its name, so a number throws; returnProbability further
        // down is an int, where 50 passes and 0.5 throws.
        Read(j, "virtualProbability", r.virtualProbability);
    });
    ReadRecord(root, "adSwitch", p.adSwitch, [](const Json& j, AdSwitch& r) {
        ReadHeader(j, r);
        Read(j, "bannerSwitch", r.bannerSwitch);
        Read(j, "intersSwitch", r.intersSwitch);
        Read(j, "splashSwitch", r.splashSwitch);
        Read(j, "videoSwitch", r.videoSwitch);
        Read(j, "nativeBannerSwitch", r.nativeBannerSwitch);
        Read(j, "nativeIntersSwitch", r.nativeIntersSwitch);
        Read(j, "nativeBigSwitch", r.nativeBigSwitch);
        Read(j, "intersVideoSwitch", r.intersVideoSwitch);
        Read(j, "floatSwitch", r.floatSwitch);
        Read(j, "disableRealnameSwitch", r.disableRealnameSwitch);
        Read(j, "jumpRealnameSwitch", r.jumpRealnameSwitch);
        Read(j, "rebootSkipLoginSwitch", r.rebootSkipLoginSwitch);
        Read(j, "nativeLucencyAdvertSwitch", r.nativeLucencyAdvertSwitch);
        Read(j, "nativeSplashSwitch", r.nativeSplashSwitch);
        Read(j, "customSwitch", r.customSwitch);
    });
    Read(root, "ip", p.ip);
    ReadRecord(root, "adBannerControl", p.adBannerControl, [](const Json& j, AdBannerControl& r) {
        ReadHeader(j, r);
        Read(j, "refreshRate", r.refreshRate);
        Read(j, "loadIntervalTime", r.loadIntervalTime);
        Read(j, "priority", r.priority);
        Read(j, "maxCloseNum", r.maxCloseNum);
    });
    ReadRecord(root, "adIncentiveVideoControl", p.adIncentiveVideoControl,
               [](const Json& j, AdIncentiveVideoControl& r) {
                   ReadHeader(j, r);
                   Read(j, "enableSwitch", r.enableSwitch);
                   Read(j, "startNum", r.startNum);
                   Read(j, "intervalTime", r.intervalTime);
                   Read(j, "limitNum", r.limitNum);
               });
    ReadRecord(root, "adReturnKeyControl", p.adReturnKeyControl, [](const Json& j, AdReturnKeyControl& r) {
        Read(j, "returnKeySwitch", r.returnKeySwitch);
        Read(j, "returnProbability", r.returnProbability);
        Read(j, "popupType", r.popupType);
    });
    ReadRecord(root, "advertIdMini", p.advertIdMini, [](const Json& j, AdvertIdMini& r) {
        Read(j, "channelId", r.channelId);
        Read(j, "enableSwitch", r.enableSwitch);
        // Each id list is stored as the one text received; nothing here splits it or checks its
        // parts.
        Read(j, "bannerAdvertId", r.bannerAdvertId);
        Read(j, "intersAdvertId", r.intersAdvertId);
        Read(j, "incentiveVideoAdvertId", r.incentiveVideoAdvertId);
        Read(j, "nativeBannerAdvertId", r.nativeBannerAdvertId);
        Read(j, "nativeIntersAdvertId", r.nativeIntersAdvertId);
        Read(j, "nativeBigPictureAdvertId", r.nativeBigPictureAdvertId);
        Read(j, "floatIconAdvertId", r.floatIconAdvertId);
    });
    return p;
}

}  // namespace VeySDK
