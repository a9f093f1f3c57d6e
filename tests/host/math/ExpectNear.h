#pragma once
// Component-wise closeness checks for vectors, with both values in the failure message.

#include <gtest/gtest.h>

#include "host/math/Vector3.h"

namespace host::testing {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

}  // namespace host::testing
