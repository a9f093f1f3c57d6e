/*
 * Drives the receiver that takes text messages from the Android side and turns them into delegate
 * calls on the selected back end. A message is a JSON envelope with a type and a msg text; it is
 * sent to a named game object, arrives on a later frame, is parsed, and raises the delegate for
 * its type. For several types the msg is itself JSON or a small text format that is parsed in a
 * second step. Listen records each raised delegate as one line of text, so the tests compare lists
 * of lines. Malformed input must raise nothing and leave exactly one error line.
 */
#include "publisher-sdk/VeySDKManager/VeySDKCallback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/device/AndroidActivity.h"
#include "tests/publisher-sdk/support/ScriptedChannel.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {
namespace {

using Strings = std::vector<std::string>;

// Every delegate of a back end writes what it was raised with into `heard`.
void Listen(VeySDKInterface& backEnd, Strings& heard) {
    // The handlers keep a reference to the caller's list, so that list has to outlive any message
    // delivered to this back end.
    auto say = [&heard](std::string line) { heard.push_back(std::move(line)); };
    // Builds one handler per ad kind from a shared format. The name is kept as a bare pointer,
    // which is fine for the string literals passed below.
    auto ad = [say](const char* name) {
        return [say, name](const AdParams& a) {
            say(std::string(name) + "(" + a.platform + "," + a.adCode + "," + a.adSource + "," +
                std::to_string(a.adType) + "," + std::to_string(a.adStatus) + "," + a.error + ")");
        };
    };
    // Reads the flag at the moment the delegate runs, which shows whether the facade was updated
    // before the game's handler was told.
    auto login = [] {
        VeySDKManager* facade = VeySDKManager::Instance();
        return std::string(facade && facade->IsLogin ? " logged in" : " logged out");
    };
    backEnd.OnInitSDKSuccessful = [say] { say("InitSDKSuccessful"); };
    backEnd.OnInitSDKFail = [say] { say("InitSDKFail"); };
    backEnd.OnLoginSuccess = [say, login](const std::string& m) { say("LoginSuccess(" + m + ")" + login()); };
    backEnd.OnLoginFail = [say] { say("LoginFail"); };
    backEnd.OnLoginOut = [say, login] { say("LoginOut" + login()); };
    backEnd.OnSwitchAccount = [say](const std::string& m) { say("SwitchAccount(" + m + ")"); };
    backEnd.OnPayResult = [say](int code, const std::string& id, const std::string& order) {
        say("PayResult(" + std::to_string(code) + "," + id + "," + order + ")");
    };
    backEnd.OnRedeemResult = [say](int n, const std::string& type, const std::string& m, const std::string& list) {
        say("RedeemResult(" + std::to_string(n) + "," + type + "," + m + "," + list + ")");
    };
    backEnd.OnResourceResult = [say](const std::string& m) { say("ResourceResult(" + m + ")"); };
    backEnd.OnGameArchiveResult = [say](const std::string& m) { say("GameArchiveResult(" + m + ")"); };
    // std::to_string prints a bool as 1 or 0, hence lines such as BlockedWords(1,0).
    backEnd.OnBlockedWordsResult = [say](bool ok, bool contains) {
        say("BlockedWords(" + std::to_string(ok) + "," + std::to_string(contains) + ")");
    };
    backEnd.OnThirdPartyResult = [say](const std::string& m) { say("ThirdPartyResult(" + m + ")"); };
    backEnd.OnRewardVideo = [say](const std::string& m) { say("RewardVideo(" + m + ")"); };
    backEnd.OnSplashResult = ad("Splash");
    backEnd.OnBannerResult = ad("Banner");
    backEnd.OnIntersResult = ad("Inters");
    backEnd.OnVideoResult = ad("Video");
    backEnd.OnNativeResult = ad("Native");
    backEnd.OnFloatIconResult = ad("FloatIcon");
    backEnd.OnNativeLucencyResult = ad("NativeLucency");
}

// Puts the facade on the recording back end and listens to it, so a test only has to deliver text
// and read heard.
class Receiver : public SdkTest {
public:
    Receiver() {
        // Plain log lines are compared in a later test, so the filter is set to the Log level
        // first.
        host::Debug::SetFilter(host::LogType::Log);
        FacadeOnFake();
        Listen(*fake, heard);
    }
    // The text as the native side delivers it, and the frame it arrives in.
    void Deliver(const std::string& text) {
        // The receiver is addressed by object name and method name as plain texts. Both must match
        // the receiving side letter for letter, including the spelling of the method.
        host::AndroidActivity::Instance().SendToGame("VeyReceive", "recieveMessageFromAndroid", text);
        Frame();
    }
    void Deliver(int type, const std::string& msg) { Deliver(ScriptedChannel::Envelope(type, msg)); }

    // Lines in the order they were raised. Tests that walk a table clear it before each row.
    Strings heard;
};

// The message is sent by hand here, without Deliver, to look at the list between sending and the
// next frame. InitCallback returns the component already on the object instead of adding a second
// one.
TEST_F(Receiver, ItsObjectTakesTheNativeMessageOnALaterFrame) {
    host::GameObject* receiver = host::GameObject::Find("VeyReceive");
    ASSERT_NE(receiver, nullptr);
    EXPECT_NE(receiver->GetComponent<VeySDKCallback>(), nullptr);
    EXPECT_EQ(VeySDKCallback::InitCallback(), receiver->GetComponent<VeySDKCallback>());
    // Sending alone must not run game code; the delegate is raised from the frame below.
    host::AndroidActivity::Instance().SendToGame("VeyReceive", "recieveMessageFromAndroid",
                                                 R"({"type":7,"msg":"1"})");
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(heard, Strings{"RewardVideo(1)"});
}

// Covers the dispatch by type, apart from the ad type 14, which has its own test. The type may be
// a number or a numeric text such as "5", and so may payResult. A missing propList arrives as an
// empty text. Type 13 carries two flags joined by an underscore and read without regard to case,
// so "FALSE_tRuE" becomes false and true.
TEST_F(Receiver, EachTypeRaisesItsDelegate) {
    const struct {
        std::string envelope;
        Strings heard;
    } rows[] = {
        {R"({"type":0,"msg":""})", {"InitSDKSuccessful"}},
        {R"({"type":1,"msg":"ignored"})", {"InitSDKFail"}},
        {R"({"type":2,"msg":"login-data"})", {"LoginSuccess(login-data) logged in"}},
        {R"({"type":3,"msg":""})", {"LoginFail"}},
        {R"({"type":4,"msg":""})", {}},
        {R"({"type":"5","msg":"{\"payResult\":0,\"productId\":\"p\",\"orderId\":\"o-1\"}"})", {"PayResult(0,p,o-1)"}},
        {R"({"type":5,"msg":"{\"payResult\":\"-2\",\"productId\":\"p\",\"orderId\":\"\"}"})", {"PayResult(-2,p,)"}},
        {R"({"type":6,"msg":"{\"propNumber\":500,\"propType\":\"tmkqjb\",\"msg\":\"success\"}"})",
         {"RedeemResult(500,tmkqjb,success,)"}},
        {R"({"type":6,"msg":"{\"propNumber\":-1,\"propType\":\"t\",\"msg\":\"m\",\"propList\":\"[1]\"}"})",
         {"RedeemResult(-1,t,m,[1])"}},
        {R"({"type":7,"msg":"0"})", {"RewardVideo(0)"}},
        {R"({"type":8,"msg":"res"})", {"ResourceResult(res)"}},
        {R"({"type":9,"msg":""})", {"LoginOut logged out"}},
        {R"({"type":10,"msg":"other-account"})", {"SwitchAccount(other-account)"}},
        {R"({"type":11,"msg":"x"})", {}},
        {R"({"type":12,"msg":"{\"gameArchive\":\"a\"}"})", {"GameArchiveResult({\"gameArchive\":\"a\"})"}},
        {R"({"type":13,"msg":"True_false"})", {"BlockedWords(1,0)"}},
        {R"({"type":13,"msg":"FALSE_tRuE"})", {"BlockedWords(0,1)"}},
        {R"({"type":15,"msg":"third"})", {"ThirdPartyResult(third)"}},
        {R"({"type":16,"msg":"x"})", {}},
        {R"({"type":-1,"msg":"x"})", {}},
    };
    // The rows share one facade and their order counts: type 2 sets the login flag and the later
    // type 9 clears it.
    for (const auto& row : rows) {
        heard.clear();
        Deliver(row.envelope);
        EXPECT_EQ(heard, row.heard) << row.envelope;
    }
    // Types 4, 11, 16 and -1 raise no delegate, but they are not errors either.
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

// adType 1 to 7 picks the delegate. Members left out take empty texts or 0, so {"adType":5}
// arrives with status 0, and the platform is filled in on the game side. An unknown or missing
// adType is dropped without an error.
TEST_F(Receiver, AnAdStatusIsRoutedByItsTypeWithTheMembersItHas) {
    const struct {
        std::string msg;
        Strings heard;
    } rows[] = {
        {R"({"adType":1,"adStatus":504})", {"Splash(android,,,1,504,)"}},
        {R"({"adType":"2","adStatus":"501","adCode":"b-1","adSource":"net"})", {"Banner(android,b-1,net,2,501,)"}},
        {R"({"adType":3,"adStatus":505,"error":"no fill"})", {"Inters(android,,,3,505,no fill)"}},
        {R"({"adType":4,"adStatus":507,"adCode":"","error":""})", {"Video(android,,,4,507,)"}},
        {R"({"adType":5})", {"Native(android,,,5,0,)"}},
        {R"({"adType":6,"adStatus":506})", {"FloatIcon(android,,,6,506,)"}},
        {R"({"adType":7,"adStatus":504})", {"NativeLucency(android,,,7,504,)"}},
        {R"({"adType":9,"adStatus":504})", {}},
        {R"({})", {}},
    };
    for (const auto& row : rows) {
        heard.clear();
        Deliver(14, row.msg);
        EXPECT_EQ(heard, row.heard) << row.msg;
    }
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

// Types 2 and 10 carry login data, so their text is replaced by its length and the token stays out
// of the log. {"token":"s3cret"} counts 18 characters. A new message type that carries credentials
// needs the same treatment.
TEST_F(Receiver, EveryMessageIsLoggedAndTheLoginDataOnlyByItsLength) {
    Deliver(7, "1");
    Deliver(4, "");
    Deliver(11, "eleven");
    Deliver(2, R"({"token":"s3cret"})");
    Deliver(10, R"({"token":"s3cret-2"})");
    Deliver(12, R"({"gameArchive":"a"})");
    // Other log lines may be written meanwhile, so only those with the receiver's two prefixes are
    // compared.
    Strings lines;
    for (const std::string& line : log->Texts(host::LogType::Log))
        if (line.starts_with("Stage") || line.starts_with("msg:")) lines.push_back(line);
    // The archive message, type 12, is the one here that writes a second line of its own.
    EXPECT_EQ(lines,
              (Strings{"Stage ======== VSYSDK ======== 回调  type7  msg:1",
                       "Stage ======== VSYSDK ======== 回调  type4  msg:",
                       "Stage ======== VSYSDK ======== 回调  type11  msg:eleven",
                       "Stage ======== VSYSDK ======== 回调  type2  msg:(18 characters)",
                       "Stage ======== VSYSDK ======== 回调  type10  msg:(20 characters)",
                       R"(Stage ======== VSYSDK ======== 回调  type12  msg:{"gameArchive":"a"})",
                       R"(msg::::::::::存档{"gameArchive":"a"})"}));
}

// The receiver looks up the back end when a message arrives and keeps none from earlier. After the
// swap the old list stays empty and the new one fills.
TEST_F(Receiver, EachResultGoesToTheBackEndSelectedThenAndALoginMakesTheFacade) {
    auto second = std::make_unique<RecordingVeySDKInterface>();
    // Taken before the move, since the manager owns the back end afterwards.
    RecordingVeySDKInterface* other = second.get();
    Strings heardThere;
    Listen(*other, heardThere);
    VeySDKManager::ResetForTests(std::move(second));  // the facade goes; the receiver stays
    ASSERT_NE(host::GameObject::Find("VeyReceive"), nullptr);

    // No facade exists at this point, and the line must still say logged in, so handling a login
    // has to bring one into being and set its flag.
    Deliver(2, "data");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(heardThere, Strings{"LoginSuccess(data) logged in"});

    // A back end without a handler is valid; the result is dropped quietly.
    other->OnPayResult = nullptr;
    Deliver(5, R"({"payResult":0,"productId":"p","orderId":"o"})");  // no handler: nothing
    EXPECT_EQ(heardThere.size(), 1u);
}

// The envelope is checked strictly before anything is logged or raised. A type has to be an
// integer or its plain decimal text: 7.0, " 7" and true are refused. It also has to fit in 32
// bits, so 2147483648 and -2147483649, one step outside each end, fail too. The msg must be
// present and be a text of valid UTF-8.
TEST_F(Receiver, MalformedEnvelopesArePassedOverWithOneErrorLine) {
    const std::string envelopes[] = {
        "not json",
        "",
        "[2,\"x\"]",
        "\"text\"",
        R"({"msg":"x"})",
        R"({"type":7})",
        R"({"type":"seven","msg":"1"})",
        R"({"type":7.0,"msg":"1"})",
        R"({"type":" 7","msg":"1"})",
        R"({"type":"2147483648","msg":"1"})",
        R"({"type":-2147483649,"msg":"1"})",
        R"({"type":true,"msg":"1"})",
        R"({"type":null,"msg":"1"})",
        R"({"type":7,"msg":null})",
        R"({"type":7,"msg":{"code":1}})",
        "{\"type\":7,\"msg\":\"\xff\"}",
    };
    for (const std::string& envelope : envelopes) {
        // Cleared for each envelope so that the count below belongs to this one alone.
        log->Clear();
        Deliver(envelope);
        EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u) << envelope;
        // A refused envelope never reaches the ordinary line that is written for each accepted
        // message.
        EXPECT_TRUE(log->Texts(host::LogType::Log).empty()) << envelope;
    }
    EXPECT_TRUE(heard.empty());
}

// The envelopes are sound here and the msg inside is not. payResult may be numeric text but
// propNumber must be a JSON integer, so "500" and 500.0 are refused, as is 3000000000 for being
// above 2147483647. Type 13 needs both halves spelled true or false. In type 14 a member may be
// missing, but one that is present must have the right form.
TEST_F(Receiver, MalformedPayloadsArePassedOverWithOneErrorLine) {
    const struct {
        int type;
        std::string msg;
    } rows[] = {
        {5, "not json"},
        {5, "[0]"},
        {5, R"({"productId":"p","orderId":"o"})"},
        {5, R"({"payResult":0,"orderId":"o"})"},
        {5, R"({"payResult":0,"productId":"p"})"},
        {5, R"({"payResult":"ok","productId":"p","orderId":"o"})"},
        {5, R"({"payResult":99999999999,"productId":"p","orderId":"o"})"},
        {5, R"({"payResult":0,"productId":{"id":"p"},"orderId":"o"})"},
        {6, "not json"},
        {6, R"({"propType":"tmkqjb","msg":"success"})"},
        {6, R"({"propNumber":"500","propType":"tmkqjb","msg":"success"})"},
        {6, R"({"propNumber":500.0,"propType":"tmkqjb","msg":"success"})"},
        {6, R"({"propNumber":3000000000,"propType":"tmkqjb","msg":"success"})"},
        {6, R"({"propNumber":-3000000000,"propType":"tmkqjb","msg":"success"})"},
        {6, R"({"propNumber":500,"msg":"success"})"},
        {6, R"({"propNumber":500,"propType":"tmkqjb"})"},
        {6, R"({"propNumber":500,"propType":"tmkqjb","msg":"success","propList":["a"]})"},
        {13, "true"},
        {13, ""},
        {13, "true_"},
        {13, "_false"},
        {13, "yes_no"},
        {13, "true_falsey"},
        {14, "not json"},
        {14, R"({"adType":"video"})"},
        {14, R"({"adType":4,"adStatus":"50x"})"},
        {14, R"({"adType":4.5})"},
        {14, R"({"adType":4,"adCode":false})"},
    };
    for (const auto& row : rows) {
        log->Clear();
        Deliver(row.type, row.msg);
        EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u) << row.type << " " << row.msg;
    }
    // The list is not cleared between rows, so this one check covers the whole table.
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace VeySDK::testing
