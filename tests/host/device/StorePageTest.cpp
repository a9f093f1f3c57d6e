/*
 * Checks that a store page opens for a well-formed package name and is refused for a malformed
 * one, with a record kept in both cases. The first three tests install a lambda as Application's
 * URL opener, so they can compare the URLs handed out with StorePage's request list. The last test
 * drives InstallAttribution, which keeps a list of its own. The exact list sizes hold only if the
 * singletons start each test empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/device/Application.h"
#include "host/device/InstallAttribution.h"
#include "host/device/StorePage.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using StorePageTest = testing::EngineTest;

TEST_F(StorePageTest, OpensTheDetailsPageOfTheApplicationsOwnPackageAndRecordsIt) {
    Application::SetIdentifier("com.velmo.rooms");
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(StorePage::Instance().OpenAppPage());
    const std::string page = "https://play.google.com/store/apps/details?id=com.velmo.rooms";
    EXPECT_EQ(opened, std::vector<std::string>{page});
    ASSERT_EQ(StorePage::Instance().requests().size(), 1u);
    EXPECT_EQ(StorePage::Instance().requests()[0].identifier, "com.velmo.rooms");
    EXPECT_EQ(StorePage::Instance().requests()[0].url, page);
}

TEST_F(StorePageTest, AnIdentifierThatIsNoPackageNameOpensNothingButIsRecorded) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // The six names cover an empty string, a space, query characters, and an empty segment at the
    // start, in the middle and at the end. Unchecked, "com.velmo&x=1" would add a second parameter
    // to the details URL.
    for (const char* identifier : {"", "com.velmo rooms", "com.velmo&x=1", ".com", "com..velmo", "com.velmo."}) {
        Application::SetIdentifier(identifier);
        EXPECT_FALSE(StorePage::Instance().OpenAppPage()) << identifier;
        // An empty url in the newest record is what marks a refused request.
        EXPECT_TRUE(StorePage::Instance().requests().back().url.empty()) << identifier;
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(StorePage::Instance().requests().size(), 6u);
}

TEST_F(StorePageTest, AnotherPackagesPageTakesTheSameCheck) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(StorePage::Instance().OpenPackagePage("com.velmo.puzzletown"));
    EXPECT_FALSE(StorePage::Instance().OpenPackagePage(""));
    EXPECT_FALSE(StorePage::Instance().OpenPackagePage("com.velmo/../x"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.velmo.puzzletown"});
    // One opened page and two refusals make three records, though the opener ran once.
    EXPECT_EQ(StorePage::Instance().requests().size(), 3u);
}

TEST_F(StorePageTest, TheAttributionStandInRecordsEveryRequestAndRefusesWhatIsNoPackage) {
    InstallAttribution& attribution = InstallAttribution::Instance();
    EXPECT_TRUE(attribution.AttributeAndOpenStore({"com.velmo.puzzletown", "promo", {{"game_name", "Puzzle Town"}}}));
    EXPECT_FALSE(attribution.AttributeAndOpenStore({"not a package", "promo", {}}));
    ASSERT_EQ(attribution.requests().size(), 2u);
    EXPECT_EQ(attribution.requests()[0].campaign, "promo");
    EXPECT_EQ(attribution.requests()[0].parameters,
              (std::vector<std::pair<std::string, std::string>>{{"game_name", "Puzzle Town"}}));
    // The refused name is stored unchanged as the second record.
    EXPECT_EQ(attribution.requests()[1].packageName, "not a package");
    EXPECT_TRUE(StorePage::Instance().requests().empty());  // the stand-in opens no page itself
}

}  // namespace
}  // namespace host
