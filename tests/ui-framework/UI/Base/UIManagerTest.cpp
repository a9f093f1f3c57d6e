/*
 * Drives UIManager's static calls against the UI root made by BuildRoot, which has to run first,
 * since without a manager the calls only log errors. ShowLoading takes a delay in seconds after
 * which the loading state ends by itself; zero keeps it until HideLoading.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/core/Debug.h"
#include "tests/ui-framework/UI/UIAlert/UIRootFixture.h"

namespace tarn::ui::testing {
namespace {

class UIManagerTest : public UIRootFixture {};

TEST_F(UIManagerTest, CreationFindsTheAlertManagerHidesTheBlockerAndKeepsOnlyErrors) {
    BuildRoot();
    EXPECT_EQ(ui->_alertManager.Get(), Alerts());
    EXPECT_FALSE(Blocker()->activeSelf());
    EXPECT_FALSE(UIManager::IsShowingLoading());
    EXPECT_EQ(host::Debug::filter(), host::LogType::Error);
    // Both levels lie below the Error filter, so neither reaches the log.
    host::Debug::Log("dropped");
    host::Debug::LogWarning("dropped too");
    EXPECT_TRUE(log->Texts().empty());
}

TEST_F(UIManagerTest, WithoutAManagerTheStaticOperationsOnlyReportIt) {
    UIManager::ShowAlertMessage("lost", AlertType::Error);
    UIManager::ShowLoading(2);
    UIManager::HideLoading();
    EXPECT_FALSE(UIManager::IsShowingLoading());
    // One error for each of the four calls above, the IsShowingLoading query included.
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 4u);
    EXPECT_EQ(host::Debug::filter(), host::LogType::Log) << "no manager, no filter";
}

TEST_F(UIManagerTest, TheEarliestPendingAutoHideWins) {
    BuildRoot();
    UIManager::ShowLoading(2);
    Seconds(1);
    UIManager::ShowLoading(2);
    EXPECT_TRUE(UIManager::IsShowingLoading());
    // The first call is due at 2 s and the second at 3 s. Loading still shows one frame before 2 s
    // and is gone at 2 s.
    Seconds(1 - kFrame);
    EXPECT_TRUE(UIManager::IsShowingLoading());
    Seconds(kFrame);
    EXPECT_FALSE(UIManager::IsShowingLoading()) << "2 s after the first call";
}

TEST_F(UIManagerTest, ShowingWithZeroCancelsTheAutoHide) {
    BuildRoot();
    UIManager::ShowLoading(2);
    UIManager::ShowLoading(0);
    Seconds(5);
    EXPECT_TRUE(UIManager::IsShowingLoading());
    UIManager::HideLoading();
    EXPECT_FALSE(UIManager::IsShowingLoading());
}

TEST_F(UIManagerTest, HideLoadingCancelsThePendingAutoHide) {
    BuildRoot();
    UIManager::ShowLoading(1);
    UIManager::HideLoading();
    UIManager::ShowLoading(0);
    Seconds(2);
    EXPECT_TRUE(UIManager::IsShowingLoading()) << "no earlier auto-hide is left over";
}

TEST_F(UIManagerTest, TheAutoHideRunsOnGameTime) {
    BuildRoot();
    // With the scale at 0 the two seconds add no game time, so the full 0.5 s delay is still to
    // run afterwards.
    host::Time::SetTimeScale(0);
    UIManager::ShowLoading(0.5f);
    Seconds(2);
    EXPECT_TRUE(UIManager::IsShowingLoading());
    host::Time::SetTimeScale(1);
    Seconds(0.5);
    EXPECT_FALSE(UIManager::IsShowingLoading());
}

TEST_F(UIManagerTest, AnAlertWithoutAnAlertManagerIsReported) {
    BuildRoot();
    ui->_alertManager = {};
    UIManager::ShowAlertMessage("lost", AlertType::Error);
    EXPECT_TRUE(log->Contains("UIManager has no UIAlertManager: alert \"lost\" dropped"));
    EXPECT_TRUE(ActiveToasts().empty());
}

}  // namespace
}  // namespace tarn::ui::testing
