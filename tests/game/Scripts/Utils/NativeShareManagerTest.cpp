/*
 * Drives the screenshot-and-share path with a fixed picture in place of the screen. TakeSSAndShare
 * first hides the listed objects and shows the screenshot panel. One frame later the picture has
 * been written as a PNG to the temporary cache folder and handed to the share sheet, the objects
 * are back as they were and the callback has run. The tests therefore look at the state both
 * before and after a Frame call.
 */
#include "game/Scripts/Utils/NativeShareManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "host/device/ShareSheet.h"
#include "host/render/ScreenCapture.h"
#include "host/storage/StorageService.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

// A flat 4x2 picture with three bytes to the pixel, 24 bytes in all. Two shades give two different
// files, which is how a replaced picture is recognised.
host::PixelImage Picture(std::uint8_t shade) {
    host::PixelImage image;
    image.width = 4;
    image.height = 2;
    image.pixels.assign(4 * 2 * 3, shade);
    return image;
}

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened reads as
// an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ShareTest : public host::testing::EngineTest {
protected:
    ShareTest() {
        auto table = std::make_shared<host::LocalizationTable>();
        // The table is tab-separated: a header row with the language, then a key and its text.
        // That text is what the shared picture is expected to carry.
        table->Load("Term\ten\ntxtMessageHashTag\t#VelmoRooms\n");
        LingoLocalizationManager::UseTable(table);
        host::ScreenCapture::SetHeadlessImage(Picture(40));
        // Objects made while this scope lives, up to the end of the constructor, belong to the
        // engine's world.
        host::BuildScope build(engine->world());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        tray = host::GameObject::Create("Tray", canvas->transform());
        panel = NativeShareManager::BuildScreenshotPanel(canvas->transform());
        panel->SetActive(true);  // as a scene may leave it
        auto* go = host::GameObject::Create("Share");
        manager = go->AddComponent<NativeShareManager>();
        // Set while the build scope is still open. By the time a test body runs, the panel has
        // been hidden again.
        manager->screenshotPanel = host::Ref<host::GameObject>(panel);
    }
    ~ShareTest() override {
        // The picture and the table are set through static functions and would outlive this
        // fixture, so both are taken back for the next test.
        host::ScreenCapture::SetHeadlessImage(std::nullopt);
        LingoLocalizationManager::UseTable(nullptr);
    }

    std::filesystem::path Cache() { return engine->Service<host::StorageService>().folders().temporaryCachePath(); }
    const std::vector<host::ShareSheet::Request>& Shared() { return host::ShareSheet::Instance().requests(); }

    host::GameObject* tray;
    host::GameObject* panel;
    NativeShareManager* manager;
    int calls = 0;
};

TEST_F(ShareTest, APictureIsTakenWithoutTheHiddenObjectsWrittenAndShared) {
    EXPECT_FALSE(panel->activeSelf());  // hidden when the manager is made
    manager->TakeSSAndShare("room_100000", {host::Ref<host::GameObject>(tray)}, [this] { ++calls; });
    EXPECT_FALSE(tray->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_TRUE(tray->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(std::filesystem::exists(Cache() / "room_100000.png"));
    ASSERT_EQ(Shared().size(), 1u);
    EXPECT_EQ(Shared()[0].text, "#VelmoRooms");
    ASSERT_FALSE(Shared()[0].copy.empty());
    // The share sheet holds a file of its own, and its bytes must equal those of the cached
    // picture.
    EXPECT_EQ(ReadFile(Shared()[0].copy), ReadFile(Cache() / "room_100000.png"));
}

TEST_F(ShareTest, SharingTwiceUnderOneNameReplacesThePictureAndNoListStillShowsThePanel) {
    manager->TakeSSAndShare("result", {}, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    Frame();
    EXPECT_FALSE(panel->activeSelf());
    // Read before the second share, which writes to the same path and would otherwise leave
    // nothing to compare with.
    const std::string first = ReadFile(Cache() / "result.png");
    host::ScreenCapture::SetHeadlessImage(Picture(200));
    manager->TakeSSAndShare("result", {}, [this] { ++calls; });
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(ReadFile(Cache() / "result.png"), first);
    // One entry in the folder shows that the second picture took the first one's place and that no
    // temporary file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Cache()), {}), 1);
}

// An image without pixels stands for a capture that failed. The hidden objects must come back and
// the callback must run all the same, or the scene would stay without its tray.
TEST_F(ShareTest, AFailedCaptureLogsRestoresAndStillCallsBack) {
    host::ScreenCapture::SetHeadlessImage(host::PixelImage{});
    manager->TakeSSAndShare("room", {host::Ref<host::GameObject>(tray)}, [this] { ++calls; });
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tray->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(log->Texts(host::LogType::Error), std::vector<std::string>{"Error!, Can't take SS !!!"});
    EXPECT_TRUE(Shared().empty());
}

// Names with a slash, a backslash or ".." are refused with one error each, and the callback still
// runs for all four. "../escape" would have landed beside the cache folder, which is why its
// parent is looked at.
TEST_F(ShareTest, ANameThatIsAPathIsRefused) {
    for (const char* name : {"../escape", "a/b", "a\\b", ".."}) {
        manager->TakeSSAndShare(name, {}, [this] { ++calls; });
        Frame();
    }
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 4u);
    EXPECT_TRUE(Shared().empty());
    EXPECT_FALSE(std::filesystem::exists(Cache().parent_path() / "escape.png"));
}

TEST_F(ShareTest, TheReportButtonHidesDuringTheCapture) {
    host::GameObject* report = host::GameObject::Create("Report");
    // The button is supplied by a function and is not in the list of objects to hide, yet it is
    // hidden and restored like them.
    manager->userReportButton = [report] { return report; };
    manager->TakeSSAndShare("r", {}, nullptr);
    EXPECT_FALSE(report->activeSelf());
    Frame();
    EXPECT_TRUE(report->activeSelf());
}

}  // namespace
}  // namespace velmo
