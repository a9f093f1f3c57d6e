/*
 * Checks the device facts and application services that sit on the engine: a persistent device id,
 * a replaceable profile, quality levels, URL opening, the clipboard, quitting and boot time. The
 * id tests use real files below the fixture's folder, and Restart swaps the engine while that
 * folder stays, which shows that the id outlives an engine. The Locale suite calls
 * DeviceProfile::ReadLocale directly and uses no engine fixture.
 */
#include "host/device/SystemInfo.h"

#include <gtest/gtest.h>

#include "host/device/Application.h"
#include "host/device/QualitySettings.h"
#include "tests/host/device/FileText.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

class DeviceInfo : public testing::EngineTest {
public:
    // A later run of the game: a fresh engine over the same data folder.
    void Restart() {
        // The old engine is destroyed first, because a plain assignment would build the new one
        // while the old one was still alive. The new engine shares the clock, and its
        // StorageService has to be pointed at the same folder before the id is read again.
        engine.reset();
        engine = std::make_unique<Engine>(Engine::Options{std::make_unique<NullBackend>(), clock});
        engine->Service<StorageService>().Configure(DataFolders::Under(folder.path()));
    }
    std::filesystem::path IdFile() const {
        return DataFolders::Under(folder.path()).dataPath() / SystemInfo::kDeviceIdFile;
    }
};

TEST_F(DeviceInfo, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // npos means that no character outside the lowercase hex digits was found.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    EXPECT_EQ(testing::ReadText(IdFile()), id + "\n");

    Restart();
    // The newline in the file must not come back as part of the id: with it the string would have
    // 33 characters and the comparison would fail.
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceInfo, DamagedDeviceIdFileIsReplaced) {
    // Nothing has asked for an id yet, so the folder may not exist and is created before the bad
    // file is written.
    std::filesystem::create_directories(IdFile().parent_path());
    testing::WriteText(IdFile(), "not an id");
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(testing::ReadText(IdFile()), id + "\n");
}

TEST_F(DeviceInfo, DeviceIdFolderCanBeSetApart) {
    const auto elsewhere = folder.path() / "elsewhere";
    // The folder is set before the id is first read, so the file is written there and the default
    // place stays empty.
    SystemInfo::SetDataFolder(elsewhere);
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(testing::ReadText(elsewhere / SystemInfo::kDeviceIdFile), id + "\n");
    EXPECT_FALSE(std::filesystem::exists(IdFile()));
}

TEST_F(DeviceInfo, ProfileIsDetectedAndCanBeReplaced) {
    // Detected values differ between machines, so these are only checked to be positive; exact
    // numbers are compared once a profile has been set.
    EXPECT_GT(SystemInfo::processorCount(), 0);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    SystemInfo::SetProfile({3000, 256, 45, 4, "French", "FR"});
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3000);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 256);
    EXPECT_EQ(SystemInfo::graphicsShaderLevel(), 45);
    EXPECT_EQ(SystemInfo::processorCount(), 4);
    EXPECT_EQ(SystemInfo::systemLanguage(), "French");
    EXPECT_EQ(SystemInfo::region(), "FR");
}

struct LocaleCase {
    const char* locale;
    const char* language;
    const char* region;
};

class Locale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(Locale, GivesTheLanguageNameAndRegion) {
    DeviceProfile p;
    DeviceProfile::ReadLocale(GetParam().locale, p);
    EXPECT_EQ(p.systemLanguage, GetParam().language);
    EXPECT_EQ(p.region, GetParam().region);
}

// An encoding after the dot and a modifier after the @ do not reach the region: "xx_YY@euro" gives
// "YY", with "Unknown" for the unlisted language. Chinese is split by region. "C" and the empty
// string fall back to English and US, while "de" alone leaves the region empty.
INSTANTIATE_TEST_SUITE_P(Names, Locale,
                         ::testing::Values(LocaleCase{"pt_BR.UTF-8", "Portuguese", "BR"},
                                           LocaleCase{"zh_TW.UTF-8", "ChineseTraditional", "TW"},
                                           LocaleCase{"zh_CN", "ChineseSimplified", "CN"},
                                           LocaleCase{"de", "German", ""}, LocaleCase{"C", "English", "US"},
                                           LocaleCase{"", "English", "US"},
                                           LocaleCase{"xx_YY@euro", "Unknown", "YY"}));

TEST_F(DeviceInfo, QualityLevelsAreReadAndSetByIndex) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(0, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // An index out of range is clamped: with three names, 7 becomes 2 and -1 becomes 0.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::SetQualityLevel(2);
    // A shorter list pulls the current level into range, so level 2 becomes 0 when one name is
    // left.
    QualitySettings::SetNames({"Only"});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

TEST_F(DeviceInfo, OpenUrlIsRecordedAndHandedToTheOpener) {
    Application::OpenURL("https://example.com/a");
    // The first URL came before an opener was set, so it appears in openedUrls but is not replayed
    // to the opener.
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Application::OpenURL("market://details?id=x");
    EXPECT_EQ(Application::openedUrls(),
              (std::vector<std::string>{"https://example.com/a", "market://details?id=x"}));
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=x"});
}

TEST_F(DeviceInfo, ClipboardIsInMemoryUntilOneIsPluggedIn) {
    Application::SetSystemCopyBuffer("code-123");
    EXPECT_EQ(Application::systemCopyBuffer(), "code-123");
    std::string system = "from the system";
    // The reader comes first and the writer second. Both refer to the local string, so a write
    // through Application shows up in it, and the earlier in-memory text is no longer returned.
    Application::SetClipboard({[&] { return system; }, [&](const std::string& t) { system = t; }});
    EXPECT_EQ(Application::systemCopyBuffer(), "from the system");
    Application::SetSystemCopyBuffer("x");
    EXPECT_EQ(system, "x");
}

TEST_F(DeviceInfo, QuitAsksTheEngineAndTimeSinceBootFollowsTheClock) {
    EXPECT_FALSE(Application::isQuitting());
    // Quit is a request that sets flags; the engine stays usable, as the clock checks below show.
    Application::Quit();
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(engine->quitRequested());

    clock->SetSecondsSinceBoot(500);
    clock->Advance(2.5);
    EXPECT_DOUBLE_EQ(Application::timeSinceBoot(), 502.5);
}

}  // namespace
}  // namespace host
