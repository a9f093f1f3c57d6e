#pragma once
// AndroidActivity: a stand-in for the host Android activity that runs the channel SDK. It has the
// activity's message method (a code and a text), its synchronous queries (answers scripted by tests, the
// empty value otherwise) and the two system lookups the game makes; it records every call. What the
// native side reports back goes to the game through Engine::SendMessage, so it arrives on a later frame.
//
//   auto& activity = AndroidActivity::Instance();
//   activity.SetAnswer("getVideoFlag", true);
//   activity.Call<bool>("getVideoFlag");               // true, recorded
//   activity.Call("ReciveMessageFromStage", {5, ""});  // recorded as message 5
//   activity.SendToGame("VeyReceive", "recieveMessageFromAndroid", R"({"type":7,"msg":"1"})");

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/EngineService.h"
#include "host/device/AndroidException.h"
#include "host/device/AndroidValue.h"

namespace host {

class AndroidActivity : public EngineService {
public:
    static constexpr const char* kMessageMethod = "ReciveMessageFromStage";
    static constexpr const char* kSystemClock = "android.os.SystemClock";

    struct CallRecord {
        std::string method;
        std::vector<AndroidValue> args;
    };
    struct Message {
        int code;
        std::string text;
    };
    struct GameMessage {
        std::string objectName;
        std::string methodName;
        std::string text;
    };

    AndroidActivity();
    static AndroidActivity& Instance();

    // ---- what the game calls ----
    // A method returning nothing: only the message method, with an int and a text.
    void Call(const std::string& method, const std::vector<AndroidValue>& args);
    // A query returning T (bool, int, std::int64_t or std::string), without arguments.
    template <class T>
    T Call(const std::string& method, const std::vector<AndroidValue>& args = {});
    // A static method of a system class: kSystemClock's "elapsedRealtime" (long, milliseconds since boot,
    // from the engine's clock).
    template <class T>
    T CallStatic(const std::string& className, const std::string& method,
                 const std::vector<AndroidValue>& args = {});
    // The package manager's version code of this application (Application::versionCode).
    int PackageVersionCode();

    // ---- the native side, for tests ----
    // The answer a query gives from now on; it must be of the query's type.
    void SetAnswer(const std::string& method, AndroidValue answer);
    // Called with every message the game sends (to script the channel SDK's replies).
    void SetMessageHandler(std::function<void(const Message&)> handler) { onMessage_ = std::move(handler); }
    // Delivers a text to a method of a named scene object on a later frame.
    void SendToGame(const std::string& objectName, const std::string& methodName, const std::string& text);

    const std::vector<CallRecord>& calls() const { return calls_; }
    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<GameMessage>& sentToGame() const { return sentToGame_; }
    void ClearRecords();

private:
    AndroidValue Query(const std::string& method, const std::vector<AndroidValue>& args);
    AndroidValue QueryStatic(const std::string& className, const std::string& method,
                             const std::vector<AndroidValue>& args);
    template <class T>
    static T As(const AndroidValue& value, const std::string& method);

    std::unordered_map<std::string, AndroidValue> queries_;  // each query's current answer
    std::function<void(const Message&)> onMessage_;
    std::vector<CallRecord> calls_;
    std::vector<Message> messages_;
    std::vector<GameMessage> sentToGame_;
};

template <class T>
T AndroidActivity::As(const AndroidValue& value, const std::string& method) {
    if (const T* v = std::get_if<T>(&value)) return *v;
    throw AndroidException("method " + method + " does not return that type");
}

template <class T>
T AndroidActivity::Call(const std::string& method, const std::vector<AndroidValue>& args) {
    return As<T>(Query(method, args), method);
}

template <class T>
T AndroidActivity::CallStatic(const std::string& className, const std::string& method,
                              const std::vector<AndroidValue>& args) {
    return As<T>(QueryStatic(className, method, args), className + "." + method);
}

}  // namespace host
