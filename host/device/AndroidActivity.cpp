/*
 * Plays the Android side for the game: it checks what the game calls, answers from a table and
 * logs the traffic both ways. A call from the game goes into calls_ before it is checked, so
 * refused calls show up there too, and a refusal is an AndroidException. Tests script replies
 * through SetAnswer and the message handler, and SendToGame carries texts back through the engine.
 */
#include "host/device/AndroidActivity.h"

#include <cmath>

#include "host/core/Engine.h"
#include "host/device/Application.h"

namespace host {

namespace {
// The activity's synchronous queries and the empty answer each gives until one is scripted.
std::unordered_map<std::string, AndroidValue> ActivityQueries() {
    // The alternative stored here fixes each query's type for good, because SetAnswer compares
    // against it and As reads by it. A plain 0 holds an int, so getNewTime needs std::int64_t{0}
    // to be read as a long.
    std::unordered_map<std::string, AndroidValue> q;
    for (const char* name :
         {"getIntersFlag", "getVideoFlag", "getHiddenVideoFlag", "getBigNativeFlag", "getFloatIconFlag",
          "getNativeLucencyFlag", "isSupportExit", "isSingleGame", "getCustomSwitch"})
        q[name] = false;
    q["requestChannelValue"] = 0;
    q["getNewTime"] = std::int64_t{0};
    q["requestDeviceID"] = std::string();
    return q;
}
}  // namespace

AndroidActivity::AndroidActivity() : queries_(ActivityQueries()) {}

AndroidActivity& AndroidActivity::Instance() {
    return Engine::Current().Service<AndroidActivity>();
}

void AndroidActivity::Call(const std::string& method, const std::vector<AndroidValue>& args) {
    calls_.push_back({method, args});
    if (method != kMessageMethod) throw AndroidException("no method " + method);
    const int* code = args.size() == 2 ? std::get_if<int>(&args[0]) : nullptr;
    const std::string* text = args.size() == 2 ? std::get_if<std::string>(&args[1]) : nullptr;
    if (!code || !text) throw AndroidException(std::string(kMessageMethod) + " takes an int and a text");
    messages_.push_back({*code, *text});
    // Runs inside the game's own call, after the message is stored, so a handler already finds it
    // in messages().
    if (onMessage_) onMessage_(messages_.back());
}

AndroidValue AndroidActivity::Query(const std::string& method, const std::vector<AndroidValue>& args) {
    calls_.push_back({method, args});
    auto it = queries_.find(method);
    if (it == queries_.end()) throw AndroidException("no method " + method);
    if (!args.empty()) throw AndroidException("method " + method + " takes no arguments");
    return it->second;
}

AndroidValue AndroidActivity::QueryStatic(const std::string& className, const std::string& method,
                                          const std::vector<AndroidValue>& args) {
    calls_.push_back({className + "." + method, args});
    if (className != kSystemClock || method != "elapsedRealtime" || !args.empty())
        throw AndroidException("no static method " + className + "." + method);
    // The clock counts in seconds: 12.3456 becomes 12345.6 and floors to 12345 ms.
    const double ms = Engine::Current().clock().SecondsSinceBoot() * 1000.0;
    return static_cast<std::int64_t>(std::floor(ms));
}

int AndroidActivity::PackageVersionCode() {
    // The version code comes from Application, so SetAnswer cannot script it.
    calls_.push_back({"getPackageInfo", {Application::identifier(), 0}});
    return Application::versionCode();
}

void AndroidActivity::SetAnswer(const std::string& method, AndroidValue answer) {
    auto it = queries_.find(method);
    if (it == queries_.end()) throw AndroidException("no method " + method);
    // Equal indexes mean the same variant alternative: an int offered for getNewTime is refused,
    // although it would convert.
    if (answer.index() != it->second.index())
        throw AndroidException("method " + method + " answers another type");
    it->second = std::move(answer);
}

void AndroidActivity::SendToGame(const std::string& objectName, const std::string& methodName,
                                 const std::string& text) {
    sentToGame_.push_back({objectName, methodName, text});
    Engine::Current().SendMessage(objectName, methodName, text);
}

// Scripted answers and the message handler stay in place.
void AndroidActivity::ClearRecords() {
    calls_.clear();
    messages_.clear();
    sentToGame_.clear();
}

}  // namespace host
