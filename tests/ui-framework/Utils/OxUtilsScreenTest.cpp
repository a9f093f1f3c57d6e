/*
 * Checks the helpers that need several frames, a network exchange or a file: screen capture,
 * upload, image download, saving and WhenAllEx. Routines are started on a Runner and move on only
 * while the test steps frames. Their results come through callbacks into optionals, where an empty
 * optional means the callback has not run and a null texture inside means that the work failed.
 * The HTTP tests talk to a local server and keep stepping frames, with short real sleeps between
 * them, until a condition holds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/render/PngCodec.h"
#include "host/render/ScreenCapture.h"
#include "host/storage/StorageService.h"
#include "tests/host/net/LocalHttpServer.h"
#include "tests/host/net/UnusedPort.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Utils/OxUtils.h"

namespace oxutils_screen_test {

using host::LogType;
using host::PixelImage;
using tarn::utils::OxUtils;
using tarn::utils::TexturePtr;

// Has no behaviour of its own; it is there because routines are started on a component.
struct Runner : host::Behaviour {};

// Gives a black RGB image whose first pixel has red 200, so a round trip through PNG can be
// recognised. Both sides must be at least 1, as the first byte is written without a check.
PixelImage Pixels(int w, int h) {
    PixelImage image{w, h, 3, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 3), 0)};
    image.pixels[0] = 200;
    return image;
}

// Each test gets its own runner, which lives in the scene and is not owned here.
class OxUtilsScreen : public host::testing::EngineTest {
public:
    OxUtilsScreen() { runner = host::GameObject::Create("runner")->AddComponent<Runner>(); }
    // Steps frames until done() holds, giving worker threads real time; false after five seconds.
    bool RunUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            // Each step advances engine time by 0.05 s but sleeps only about a millisecond, so a
            // one-second wait inside a routine passes in some 20 steps while the limit above runs
            // on the real clock.
            Frame(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    using GameObject = host::GameObject;
    Runner* runner;
};

TEST_F(OxUtilsScreen, ScreenshotWaitsASecondThenCapturesTheTruncatedRect) {
    std::optional<TexturePtr> got;
    runner->StartRoutine(OxUtils::TakeScreenShotToTexture(host::Rect(0, 0, 30.7f, 20.2f), [&](TexturePtr t) { got = t; }));
    // 50 frames of 0.01 s make 0.5 s, still inside the wait; the 60 that follow bring it to 1.1 s.
    Frames(50, 0.01);
    EXPECT_FALSE(got);
    Frames(60, 0.01);
    ASSERT_TRUE(got);
    ASSERT_TRUE(*got);
    // 30.7 by 20.2 is cut to 30 by 20, not rounded up, while the log line below shows the rect as
    // it was passed.
    EXPECT_EQ((*got)->width(), 30);
    EXPECT_EQ((*got)->height(), 20);
    EXPECT_EQ(log->Texts(LogType::Log),
              std::vector<std::string>{"Capture rec (x:0.00, y:0.00, width:30.70, height:20.20)"});
}

TEST_F(OxUtilsScreen, AFailedCaptureLogsAndGivesNone) {
    // Answers every capture at once with an empty image, which the helpers must treat as a
    // failure.
    host::ScreenCapture::SetReader([](const host::Rect&, host::ScreenCapture::Done done) { done(PixelImage{}); });
    std::optional<TexturePtr> got;
    // Starts as true, so finding false later proves that the callback ran.
    bool reported = true;
    runner->StartRoutine(OxUtils::TakeScreenShotToTexture(host::Rect(0, 0, 10, 10), [&](TexturePtr t) { got = t; }));
    runner->StartRoutine(OxUtils::TakeScreenShotAndUpload(*runner, host::Rect(0, 0, 10, 10), "shot", "http://127.0.0.1:1/",
                                                          [&](bool ok) { reported = ok; }));
    // 120 frames of 0.02 s make 2.4 s, well past the wait before a capture.
    Frames(120, 0.02);
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got);
    EXPECT_FALSE(reported);
    const auto errors = log->Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 matches only at the start, so this tests the prefix. The texture
    // routine was started first and therefore logs first.
    EXPECT_EQ(errors[0].rfind("TakeScreenShotToTexture ERROR ", 0), 0u);
}

TEST_F(OxUtilsScreen, UploadPostsThePngAsAMultipartForm) {
    host::test::LocalHttpServer server;
    // The handler runs on a server thread, so the strings it fills are written and read under this
    // lock.
    std::mutex mutex;
    std::string frameCount, fileName, contentType, body;
    server.server().Post("/up", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        frameCount = req.get_file_value("frameCount").content;
        const auto file = req.get_file_value("fileUpload");
        fileName = file.filename;
        contentType = file.content_type;
        body = file.content;
        res.set_content("ok", "text/plain");
    });
    server.server().Post("/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    ASSERT_TRUE(server.Start());

    host::ScreenCapture::SetHeadlessImage(Pixels(4, 3));
    std::optional<bool> captured;
    runner->StartRoutine(OxUtils::TakeScreenShotAndUpload(*runner, host::Rect(0, 0, 4, 3), "room7", server.Url("/up"),
                                                          [&](bool ok) { captured = ok; }));
    // Waits for the log line instead of the callback, as the line is what shows that the upload
    // has come to its result.
    ASSERT_TRUE(RunUntil([&] { return log->Contains("Upload image result"); }));
    EXPECT_EQ(captured, true);
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(fileName, "room7.png");
        EXPECT_EQ(contentType, "image/png");
        EXPECT_FALSE(frameCount.empty());
        auto decoded = host::PngCodec::Decode(std::vector<std::uint8_t>(body.begin(), body.end()));
        ASSERT_TRUE(decoded);
        // Red 200 is 0xC8, green and blue are 0, and the image without an alpha channel reads as
        // opaque, 0xFF.
        EXPECT_EQ(decoded->PixelRGBA(0, 0), 0xC80000FFu);
    }
    const auto lines = log->Texts(LogType::Log);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TakeScreenShotAndUpload"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Finished TakeScreenShotAndUpload"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Start upload to " + server.Url("/up")), lines.end());

    std::optional<bool> uploaded;
    auto texture = std::make_shared<host::Texture2D>("t", Pixels(2, 2));
    runner->StartRoutine(OxUtils::UploadToServer(texture, "x", server.Url("/fail"), [&](bool ok) { uploaded = ok; }));
    // A 500 reply still completes the routine: the callback gets false and the status line goes
    // into the error text.
    ASSERT_TRUE(RunUntil([&] { return uploaded.has_value(); }));
    EXPECT_FALSE(*uploaded);
    EXPECT_EQ(log->Texts(LogType::Error), std::vector<std::string>{"Error upload Screenshot:HTTP/1.1 500"});
}

TEST_F(OxUtilsScreen, DownloadedImagesDecodeOrGiveNone) {
    host::test::LocalHttpServer server;
    const auto png = host::PngCodec::Encode(Pixels(3, 2));
    server.server().Get("/img", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    server.server().Get("/junk", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>no</html>", "text/html");
    });
    ASSERT_TRUE(server.Start());

    std::optional<TexturePtr> image, junk;
    runner->StartRoutine(OxUtils::LoadImageWWW(server.Url("/img"), [&](TexturePtr t) { image = t; }));
    // This reply arrives as a success, but its body is no image. Decoding fails, the callback gets
    // a null texture, and the single error counted below is this one.
    runner->StartRoutine(OxUtils::LoadImageWWW(server.Url("/junk"), [&](TexturePtr t) { junk = t; }));
    ASSERT_TRUE(RunUntil([&] { return image && junk; }));
    ASSERT_TRUE(*image);
    EXPECT_EQ((*image)->width(), 3);
    EXPECT_FALSE(*junk);
    EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);

    // Nothing listens on this port, so the request itself fails; the callback must still come, or
    // a caller would wait for ever.
    host::test::UnusedPort closed;
    std::optional<TexturePtr> none;
    const std::string url = "http://127.0.0.1:" + std::to_string(closed.port()) + "/img";
    runner->StartRoutine(OxUtils::LoadImageWWW(url, [&](TexturePtr t) { none = t; }));
    ASSERT_TRUE(RunUntil([&] { return none.has_value(); }));
    EXPECT_FALSE(*none);
}

TEST_F(OxUtilsScreen, SaveToFileWritesPngIntoTheDataFolderOnly) {
    host::Texture2D texture("t", Pixels(2, 2));
    OxUtils::SaveToFile(texture, "shot");
    const auto data = engine->Service<host::StorageService>().folders().dataPath();
    // Joined as text with a forward slash because the log line is compared character by character.
    const std::string path = data.string() + "/shot.png";
    EXPECT_TRUE(host::PngCodec::DecodeFile(path));
    EXPECT_EQ(log->Texts(LogType::Log), std::vector<std::string>{"Finish save file to " + path});

    // Names with either kind of slash, or made of dots alone, are refused with one error each; the
    // log is cleared on every pass so that the count belongs to a single name.
    for (const char* bad : {"../escape", "a/b", "a\\b", ".."}) {
        log->Clear();
        OxUtils::SaveToFile(texture, bad);
        EXPECT_EQ(log->Texts(LogType::Error).size(), 1u) << bad;
    }
    // "../escape" would have landed beside the data folder, so that is the place looked at.
    EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "escape.png"));

    // The texture names a sheet file that does not exist, so there are no pixels to encode. This
    // failure is thrown to the caller, unlike a bad name, which is only logged.
    host::Texture2D missing("m", "no-such-sheet.png", 2, 2);
    EXPECT_THROW(OxUtils::SaveToFile(missing, "m"), std::runtime_error);
}

TEST_F(OxUtilsScreen, WhenAllExReportsBetweenButNeverAtTheEnds) {
    host::TaskCompletionSource<int> slow, failing;
    // The third task is complete from the start, which is why the first report counts 1 finished.
    std::vector<host::Task<int>> tasks{slow.GetTask(), failing.GetTask(), host::FromResult(3)};
    int reports = 0;
    std::size_t finishedAtLastReport = 0;
    host::Task<> all = OxUtils::WhenAllEx<int>(tasks, [&](const std::vector<host::Task<int>>& seen) {
        ++reports;
        finishedAtLastReport = static_cast<std::size_t>(std::count_if(seen.begin(), seen.end(), [](const auto& t) { return t.IsCompleted(); }));
    });
    Frames(3, 0.03);  // 90 ms: no report yet
    EXPECT_EQ(reports, 0);
    // Brings the total to 150 ms, so the first report falls between 90 and 150 ms.
    Frames(2, 0.03);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(finishedAtLastReport, 1u);
    // A faulted task counts as finished and does not end the wait, since slow is still open:
    // another 120 ms bring the second report.
    failing.TrySetFaulted();
    Frames(4, 0.03);
    EXPECT_EQ(reports, 2);
    // Now nothing is pending, so the combined task completes without a closing report. It does not
    // take over the fault of the failing task.
    slow.SetResult(1);
    Frames(10, 0.03);
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_FALSE(all.IsFaulted());
    EXPECT_EQ(reports, 2);

    // With no tasks there is nothing to wait for, so it completes and the count stays at 2.
    host::Task<> empty = OxUtils::WhenAllEx<int>({}, [&](const auto&) { ++reports; });
    Frames(5, 0.05);
    EXPECT_TRUE(empty.IsCompleted());
    host::TaskCompletionSource<int> later;
    host::Task<> silent = OxUtils::WhenAllEx<int>({later.GetTask()}, {});
    Frames(5, 0.05);  // no callback: nothing reported, nothing fails
    later.SetResult(1);
    Frames(5, 0.05);
    EXPECT_TRUE(silent.IsCompleted());
    EXPECT_FALSE(silent.IsFaulted());
    EXPECT_EQ(reports, 2);
}

}  // namespace oxutils_screen_test
