// The voucher draw against scripted rolls: each tier's boundary, r = 0.8 giving R, the fall-back past the
// last sum, the ten independent draws, and the tables themselves.
#include "game/Scripts/UI/MainMenu/Gacha/VoucherGachaSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "game/Scripts/UI/MainMenu/Gacha/GachaDice.h"

namespace velmo {
namespace {

using R = VoucherGachaSystem::VoucherRate;

// Hands out its values in order, unchecked (a value past the range reaches the fall-back); keeps every
// range asked for.
class ListDice : public GachaDice {
public:
    float Range(float min, float max) override {
        ranges.push_back({min, max});
        // front() on an empty deque is undefined, so a script that runs out fails the test here
        // and returns min. The failure is not fatal, so the draw still finishes.
        if (values.empty()) {
            ADD_FAILURE() << "an unscripted roll";
            return min;
        }
        const float value = values.front();
        values.pop_front();
        return value;
    }
    std::deque<float> values;
    std::vector<std::pair<float, float>> ranges;
};

class VoucherGachaSystemTest : public ::testing::Test {
protected:
    VoucherGachaSystemTest() { VoucherGachaSystem::UseDice(&dice); }
    // The dice are installed through a static call and would outlast the test. This body runs
    // before the member dice is destroyed, so no dangling pointer stays behind.
    ~VoucherGachaSystemTest() override { VoucherGachaSystem::UseDice(nullptr); }
    R Draw(float r) {
        // Replaces whatever was left, so a call rolls one known value; ranges keeps growing across
        // calls.
        dice.values = {r};
        return VoucherGachaSystem::GetRandom();
    }
    ListDice dice;
};

TEST_F(VoucherGachaSystemTest, TheTablesHoldTheSixTiersInOrderWithTheirWeightsAndVouchers) {
    const std::vector<std::pair<R, float>> rates{{R::N, 0.5f}, {R::R, 0.3f}, {R::SR, 0.1f},
                                                 {R::SSR, 0.06f}, {R::UR, 0.03f}, {R::HR, 0.01f}};
    const std::vector<std::pair<R, int>> rewards{{R::N, 6}, {R::R, 30}, {R::SR, 68}, {R::SSR, 198}, {R::UR, 328}, {R::HR, 648}};
    EXPECT_EQ(VoucherGachaSystem::RateTable(), rates);
    EXPECT_EQ(VoucherGachaSystem::RewardConfig(), rewards);
    EXPECT_EQ(VoucherGachaSystem::RewardOf(R::SSR), 198);
    EXPECT_EQ(VoucherGachaSystem::RewardOf(R::NONE), std::nullopt);
    EXPECT_EQ(VoucherGachaSystem::RewardOf(static_cast<R>(9)), std::nullopt);
    EXPECT_EQ(VoucherGachaSystem::Name(R::SSR), "SSR");
    EXPECT_EQ(VoucherGachaSystem::Name(static_cast<R>(9)), "9");
}

TEST_F(VoucherGachaSystemTest, ATierRunsUpToItsRunningSumInclusiveAndTheNextStartsJustAbove) {
    // Adding the weights in table order, in float, gives the boundaries 0.5, 0.8, 0.9, 0.96, 0.99
    // and 1 with their rounding, which decimal literals might miss.
    float sum = 0;
    R previous = R::N;
    for (const auto& [tier, weight] : VoucherGachaSystem::RateTable()) {
        SCOPED_TRACE(VoucherGachaSystem::Name(tier));
        // The first tier has no tier below it. For the second the sum is 0.5: 0.5 itself still
        // gives N, and the next float above it gives R.
        if (sum > 0) {
            EXPECT_EQ(Draw(std::nextafter(sum, 1.0f)), tier) << "just past the previous tier";
        }
        EXPECT_EQ(Draw(sum), sum == 0 ? R::N : previous) << "the previous tier's own sum is still it";
        sum += weight;
        EXPECT_EQ(Draw(sum), tier);
        previous = tier;
    }
    EXPECT_EQ(dice.ranges.front(), (std::pair<float, float>{0.0f, sum})) << "r on [0, total]";
}

TEST_F(VoucherGachaSystemTest, RExactlyOnTheRunningSumPointEightIsROnlyAndAboveTheLastSumFallsBackToN) {
    // 0.5 + 0.3 is the top of R, so this roll must not slip into SR.
    EXPECT_EQ(Draw(0.8f), R::R);
    EXPECT_EQ(Draw(0.0f), R::N);
    EXPECT_EQ(Draw(1.5f), R::N) << "no tier's sum reaches it";
}

TEST_F(VoucherGachaSystemTest, TenDrawsAreTenIndependentRollsInDrawOrder) {
    // Against the running sums, 0.995 lies between 0.99 and 1 and gives HR, 0.85 gives SR, and 0.5
    // sits on the first boundary and stays N.
    dice.values = {0.1f, 0.995f, 0.7f, 0.85f, 0.95f, 0.985f, 0.5f, 0.2f, 0.3f, 0.45f};
    EXPECT_EQ(VoucherGachaSystem::DrawTen(),
              (std::vector<R>{R::N, R::HR, R::R, R::SR, R::SSR, R::UR, R::N, R::N, R::N, R::N}));
    // Ten ranges and an emptied script show that each draw takes one roll of its own.
    EXPECT_EQ(dice.ranges.size(), 10u);
    EXPECT_TRUE(dice.values.empty());
    dice.values = {0.6f};
    EXPECT_EQ(VoucherGachaSystem::DrawOne(), R::R);
}

}  // namespace
}  // namespace velmo
