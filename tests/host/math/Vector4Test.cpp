/*
 * Checks that four-component vectors follow the same rules for length, interpolation, stepping and
 * index errors as the smaller ones.
 */
#include "host/math/Vector4.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace host {
namespace {

TEST(Vector4, BehavesLikeTheSmallerVectorsInFourComponents) {
    Vector4 v{1, 2, 2, 4};
    // 1 + 4 + 4 + 16 = 25, so the fourth component counts towards the length.
    EXPECT_EQ(v.magnitude(), 5.0f);
    EXPECT_EQ(v.normalized(), Vector4(0.2f, 0.4f, 0.4f, 0.8f));
    EXPECT_EQ(Vector4::Dot(v, Vector4::one()), 9.0f);
    EXPECT_EQ(Vector4::Lerp(Vector4::zero(), v, 2.0f), v);
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), {0, 0, 0, 10}, 1), Vector4(0, 0, 0, 1));
    EXPECT_EQ(Vector4::Scale(v, {2, 2, 2, 2}), v * 2.0f);
    EXPECT_EQ(Vector4::Min(v, {0, 3, 0, 5}), Vector4(0, 2, 0, 4));
    EXPECT_EQ(Vector4::Max(v, {0, 3, 0, 5}), Vector4(1, 3, 2, 5));
    EXPECT_EQ(v[3], 4.0f);
    EXPECT_THROW(v[4], std::out_of_range);
}

}  // namespace
}  // namespace host
