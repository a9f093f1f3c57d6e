/*
 * Checks that the development flag starts on and switches both ways, ending on because it is
 * shared by the process.
 */
#include "host/core/BuildFlags.h"

#include <gtest/gtest.h>

namespace {

TEST(BuildFlags, TheTestBuildIsADevelopmentBuildUntilSwitchedOff) {
    EXPECT_TRUE(host::BuildFlags::isDevelopmentBuild());
    host::BuildFlags::SetDevelopmentBuild(false);
    EXPECT_FALSE(host::BuildFlags::isDevelopmentBuild());
    host::BuildFlags::SetDevelopmentBuild(true);
    EXPECT_TRUE(host::BuildFlags::isDevelopmentBuild());
}

}  // namespace
