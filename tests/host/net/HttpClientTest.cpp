/*
 * Tests the HTTP client end to end against a real server on the loopback address. The fixture
 * registers handlers that echo, store, delay or size their replies; a test builds a request, sends
 * it and polls the client until the callback delivers a response. Handlers run on server threads
 * while callbacks run inside polling on the test's thread, so data stored by a handler needs a
 * lock but data written by a callback does not. Failures fall into two groups that the tests keep
 * apart: an HTTP error status, and a transport error, where no usable reply was obtained.
 */
#include "host/net/HttpClient.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/host/net/LocalHttpServer.h"
#include "tests/host/net/PollUntil.h"
#include "tests/host/net/UnusedPort.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using test::SendAndWait;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server_.server();
        s.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            // Every request header comes back as "X-Echo-<name>".
            for (const auto& [name, value] : req.headers) res.set_header("X-Echo-" + name, value);
            res.set_content("hello", "text/plain");
        });
        // Sends the decoded fields back as a JSON object, so a test can compare them by name
        // whatever their order. The request's content type returns in a header of its own because
        // the reply has a different one.
        s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json fields = nlohmann::json::object();
            for (const auto& [name, value] : req.params) fields[name] = value;
            res.set_content(fields.dump(), "application/json");
            res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
        });
        s.Post("/json", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "text/plain");
            res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
        });
        // Stores the parts instead of echoing them, which lets the test look at names, file name
        // and content type as the server parsed them. Status 204 means success without a body.
        s.Post("/upload", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            uploaded_ = req.files;
            res.status = 204;
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        // Holds for longer than the client's timeout in the test that uses it, yet ends early when
        // the server is destroyed.
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server_.Hold(5s);
            res.set_content("late", "text/plain");
        });
        // Replies with n bytes and a Content-Length, so the size is known before the body is read.
        s.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'x'), "text/plain");
        });
        // Replies with n bytes in chunked encoding, which announces no total; the client can find
        // out the size only by counting what arrives.
        s.Get("/chunked", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t total = std::stoul(req.get_param_value("n"));
            res.set_chunked_content_provider(
                "text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    // The last chunk is cut to what remains: for n = 100000, 24 chunks of 4096
                    // make 98304 bytes and the 25th carries 1696.
                    const std::string chunk(std::min<std::size_t>(4096, total - offset), 'y');
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        ASSERT_TRUE(server_.Start());
    }

    test::LocalHttpServer server_;
    // Guards uploaded_, which a server thread writes and the test's thread reads.
    std::mutex mutex_;
    httplib::MultipartFormDataMap uploaded_;
    HttpClient client_;  // goes first, closing its connections, so the server stops at once
};

TEST_F(HttpClientTest, GetDeliversStatusBodyAndHeaders) {
    auto request = HttpRequest::Get(server_.Url("/hello"));
    // Header names ignore case, so the second call replaces the first value instead of adding
    // another header.
    request.SetHeader("X-Custom", "abc 123").SetHeader("x-custom", "replaced");
    const auto response = SendAndWait(client_, request);

    ASSERT_TRUE(response);
    EXPECT_EQ(response->transportError(), HttpTransportError::None);
    EXPECT_EQ(response->errorMessage(), "");
    EXPECT_EQ(response->status(), 200);
    EXPECT_TRUE(response->succeeded());
    EXPECT_EQ(response->body(), "hello");
    ASSERT_NE(response->header("content-type"), nullptr);
    EXPECT_EQ(*response->header("Content-Type"), "text/plain");
    // The echoed header is looked up in two spellings, as the reply's headers must ignore case as
    // well.
    ASSERT_NE(response->header("X-Echo-x-custom"), nullptr);
    EXPECT_EQ(*response->header("X-Echo-X-Custom"), "replaced");
}

TEST_F(HttpClientTest, FormPostFieldsArriveDecodedExactly) {
    // The values hold characters with a meaning in form encoding: "&" and "=" separate fields, "+"
    // stands for a space and "%" starts an escape. Each must be escaped once, so "100%25 %" has to
    // come back unchanged and not as "100% %".
    const std::vector<HttpField> fields = {
        {"name", "Ann Lee"},       {"a&b", "c=d&e"}, {"plus", "1+1 = 2"},
        {"unicode", "héllo 世界"}, {"empty", ""},    {"percent", "100%25 %"},
    };
    const auto response = SendAndWait(client_, HttpRequest::PostForm(server_.Url("/form"), fields));

    ASSERT_TRUE(response);
    ASSERT_TRUE(response->succeeded()) << response->errorMessage();
    EXPECT_EQ(*response->header("X-Content-Type"), "application/x-www-form-urlencoded");
    const auto received = nlohmann::json::parse(response->body());
    // An equal count shows that no separator inside a name or value split a field in two.
    EXPECT_EQ(received.size(), fields.size());
    for (const auto& field : fields)
        EXPECT_EQ(received.value(field.name, "<missing>"), field.value) << field.name;
}

TEST_F(HttpClientTest, JsonPostSendsTheTextWithAJsonContentType) {
    const std::string json = R"({"id":7,"name":"Zoë"})";
    const auto plain = SendAndWait(client_, HttpRequest::PostJson(server_.Url("/json"), json));
    auto custom = HttpRequest::PostJson(server_.Url("/json"), json);
    // A content type set by the caller takes the place of the default that PostJson supplies.
    custom.SetHeader("Content-Type", "application/json;charset=utf-8");
    const auto withCharset = SendAndWait(client_, custom);

    ASSERT_TRUE(plain && withCharset);
    EXPECT_EQ(plain->body(), json);
    EXPECT_EQ(*plain->header("X-Content-Type"), "application/json");
    EXPECT_EQ(withCharset->body(), json);
    EXPECT_EQ(*withCharset->header("X-Content-Type"), "application/json;charset=utf-8");
}

TEST_F(HttpClientTest, MultipartFilePartArrivesByteExact) {
    // Every byte value, line breaks and boundary-like dashes included, and more than one network read.
    std::vector<std::uint8_t> bytes;
    // 7 and 256 share no factor, so each run of 256 steps goes through all byte values once, in a
    // scattered order.
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7 % 256));
    const std::string tricky = "\r\n--\r\n--boundary--\r\n";
    // Adds 20 bytes that look like the end of a part, 70020 in all. A body cut at something
    // resembling a boundary, or at a line break, would fail the comparison below.
    bytes.insert(bytes.begin() + 100, tricky.begin(), tricky.end());
    const auto request = HttpRequest::PostMultipart(server_.Url("/upload"), {{"frameCount", "42"}},
                                                    {"fileUpload", "shot.png", bytes, "image/png"});
    const auto response = SendAndWait(client_, request);

    ASSERT_TRUE(response);
    EXPECT_EQ(response->status(), 204) << response->errorMessage();
    // The lock pairs with the one in the upload handler, which filled the map on another thread.
    std::lock_guard lock(mutex_);
    ASSERT_EQ(uploaded_.count("frameCount"), 1u);
    EXPECT_EQ(uploaded_.find("frameCount")->second.content, "42");
    ASSERT_EQ(uploaded_.count("fileUpload"), 1u);
    const auto& file = uploaded_.find("fileUpload")->second;
    EXPECT_EQ(file.filename, "shot.png");
    EXPECT_EQ(file.content_type, "image/png");
    EXPECT_EQ(file.content, std::string(bytes.begin(), bytes.end()));
}

// A 500 reply was still transported properly, so it keeps its status and body; only succeeded()
// turns false.
TEST_F(HttpClientTest, ServerErrorIsAStatusNotATransportError) {
    const auto response = SendAndWait(client_, HttpRequest::Get(server_.Url("/fail")));

    ASSERT_TRUE(response);
    EXPECT_FALSE(response->transportFailed());
    EXPECT_EQ(response->status(), 500);
    EXPECT_FALSE(response->succeeded());
    EXPECT_EQ(response->body(), "boom");
}

TEST_F(HttpClientTest, SlowServerEndsInATimeout) {
    auto request = HttpRequest::Get(server_.Url("/slow"));
    // The three limits are staggered: the client gives up after 200 ms, the helper after 3 s and
    // the handler after 5 s. A response within 3 s can therefore come only from the client's own
    // timeout.
    request.SetTimeoutMs(200);
    const auto response = SendAndWait(client_, request, 3s);

    ASSERT_TRUE(response);
    EXPECT_EQ(response->transportError(), HttpTransportError::Timeout);
    EXPECT_FALSE(response->errorMessage().empty());
    EXPECT_FALSE(response->succeeded());
}

TEST_F(HttpClientTest, RefusedConnectionIsATransportError) {
    // Must stay alive until the request has ended, because it keeps the port bound without
    // listening, and so connections to it are refused.
    const test::UnusedPort unused;
    ASSERT_NE(unused.port(), 0);
    const auto response =
        SendAndWait(client_, HttpRequest::Get("http://127.0.0.1:" + std::to_string(unused.port()) + "/"));

    ASSERT_TRUE(response);
    EXPECT_EQ(response->transportError(), HttpTransportError::CannotConnect);
    // Zero stands for no status at all, since no server answered.
    EXPECT_EQ(response->status(), 0);
    EXPECT_FALSE(response->errorMessage().empty());
}

// One reply size against one cap; `fits` says whether the whole body is expected or a size error.
struct SizeCase {
    const char* path;
    std::size_t bodyBytes;
    std::size_t cap;
    bool fits;
};

class HttpClientSizeCapTest : public HttpClientTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HttpClientSizeCapTest, RepliesPastTheCapFailWithASizeError) {
    const SizeCase c = GetParam();
    auto request = HttpRequest::Get(server_.Url(std::string(c.path) + "?n=" + std::to_string(c.bodyBytes)));
    request.SetMaxReplyBytes(c.cap);
    const auto response = SendAndWait(client_, request);

    ASSERT_TRUE(response);
    // A reply over the cap is dropped whole: the body is empty rather than cut to the first `cap`
    // bytes.
    if (c.fits) {
        EXPECT_TRUE(response->succeeded()) << response->errorMessage();
        EXPECT_EQ(response->body().size(), c.bodyBytes);
    } else {
        EXPECT_EQ(response->transportError(), HttpTransportError::TooLarge);
        EXPECT_TRUE(response->body().empty());
    }
}

// The cap is inclusive, as 1000 bytes under a cap of 1000 pass. The chunked case with a cap of
// 99999 goes over by a single byte, in its last chunk, so the count must be right to the end of
// the body.
INSTANTIATE_TEST_SUITE_P(LengthKnownOrNot, HttpClientSizeCapTest,
                         ::testing::Values(SizeCase{"/sized", 100000, 1000, false},
                                           SizeCase{"/chunked", 100000, 1000, false},
                                           SizeCase{"/chunked", 100000, 99999, false},
                                           SizeCase{"/sized", 1000, 1000, true},
                                           SizeCase{"/chunked", 100000, 100000, true}));

TEST_F(HttpClientTest, RequestsThatCannotBeSentFailAsInvalidAtTheNextPoll) {
    auto smuggling = HttpRequest::Get(server_.Url("/hello"));
    // The line break would end this header and turn the rest of the value into a second one, so
    // the request must be refused rather than sent.
    smuggling.SetHeader("X-Token", "abc\r\nX-Admin: yes");
    const std::vector<HttpRequest> requests = {smuggling, HttpRequest::Get("file:///etc/passwd"),
                                               HttpRequest::Get("not a url")};
    for (const auto& request : requests) {
        bool called = false;
        HttpResponse response;
        client_.Send(request, [&](const HttpResponse& r) {
            called = true;
            response = r;
        });
        // Even a request that is bad from the start must not call back from within Send; the
        // caller hears of it while polling, as with any other result.
        EXPECT_FALSE(called);
        ASSERT_TRUE(test::PollUntil(client_, [&] { return called; })) << request.url();
        EXPECT_EQ(response.transportError(), HttpTransportError::InvalidRequest) << request.url();
    }
}

// Sends a second request from inside the first one's callback, so the client must accept new work
// while it is delivering a reply. The flag is combined with && so that one call on a wrong thread
// is remembered.
TEST_F(HttpClientTest, CallbacksRunOnThePollingThreadAndMaySendMore) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> bodies;
    bool onMainThread = true;
    client_.Send(HttpRequest::Get(server_.Url("/hello")), [&](const HttpResponse& first) {
        onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        bodies.push_back(first.body());
        // The captures refer to the test's own locals, which outlive both replies.
        client_.Send(HttpRequest::Get(server_.Url("/fail")), [&](const HttpResponse& second) {
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            bodies.push_back(second.body());
        });
    });
    EXPECT_TRUE(bodies.empty());
    ASSERT_TRUE(test::PollUntil(client_, [&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"hello", "boom"}));
    EXPECT_TRUE(onMainThread);
    // Checked after the second callback, which shows that finished requests leave the count,
    // including one started during a callback.
    EXPECT_EQ(client_.pendingCount(), 0u);
}

// Uses a local client instead of the fixture's, so that the inner scope decides when it is
// destroyed. The server and the flag are declared outside and outlive it.
TEST(HttpClient, DestroyedWithRequestsRunningCallsNoCallback) {
    test::LocalHttpServer server;
    server.server().Get("/slow", [&](const httplib::Request&, httplib::Response&) { server.Hold(5s); });
    ASSERT_TRUE(server.Start());
    bool called = false;
    {
        HttpClient client;
        client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse&) { called = true; });
        client.Poll();
        // Proves that the request was still running when the scope ended; otherwise the missing
        // callback would say nothing about destruction.
        EXPECT_EQ(client.pendingCount(), 1u);
    }
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(HttpClientEscape, EscapesTextAndLeavesAnEmptyTextEmpty) {
    EXPECT_EQ(HttpClient::Escape(""), "");
    // A view into a longer text must not be read past its end.
    const std::string longer = "abc def";
    // This view has length 0 but points at " def", so code that looked for the terminating null
    // instead of using the length would return "%20def".
    EXPECT_EQ(HttpClient::Escape(std::string_view(longer).substr(3, 0)), "");
    // The view covers "c d", and the space becomes %20 while the following "ef" stays out.
    EXPECT_EQ(HttpClient::Escape(std::string_view(longer).substr(2, 3)), "c%20d");
}

}  // namespace
}  // namespace host
