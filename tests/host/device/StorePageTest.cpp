#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/device/Application.h"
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
    for (const char* identifier : {"", "com.velmo rooms", "com.velmo&x=1", ".com", "com..velmo", "com.velmo."}) {
        Application::SetIdentifier(identifier);
        EXPECT_FALSE(StorePage::Instance().OpenAppPage()) << identifier;
        EXPECT_TRUE(StorePage::Instance().requests().back().url.empty()) << identifier;
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(StorePage::Instance().requests().size(), 6u);
}

}  // namespace
}  // namespace host
