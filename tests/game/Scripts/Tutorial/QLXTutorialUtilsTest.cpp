/*
 * Checks the order of the tutorial's big steps through a table of given and expected values, and
 * that the completed-rewards string parses into three items in a fixed order with fixed counts.
 */
#include "game/Scripts/Tutorial/QLXTutorialUtils.h"

#include <gtest/gtest.h>

#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"

namespace velmo {
namespace {

using Big = TutorialBigStepType;

TEST(QLXTutorialUtils, TheNextBigStepFollowsTheGamesOrderAndEndsInNone) {
    const std::pair<Big, Big> cases[] = {{Big::FirstRoom, Big::SecondRoom}, {Big::SecondRoom, Big::None},
                                         {Big::FindoutRoom, Big::None},     {Big::Complete, Big::None},
                                         {Big::None, Big::None}};
    for (const auto& [given, next] : cases)
        EXPECT_EQ(QLXTutorialUtils::GetNextBigStep(given), next) << static_cast<int>(given);
}

TEST(QLXTutorialDefine, TheRewardListReadsAsCoinsGemsAndHintPoints) {
    const auto parsed = QLXItemUtils::ParseStringToListItem(QLXTutorialDefine::CompletedRewards);
    // This check and the one on the size are fatal because the lines after them dereference the
    // result and index it up to 2.
    ASSERT_TRUE(parsed);
    const auto& items = *parsed;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Type, ItemType::Coin);
    EXPECT_EQ(items[0].Count, 10000);
    EXPECT_EQ(items[1].Type, ItemType::Gem);
    EXPECT_EQ(items[1].Count, 10);
    EXPECT_EQ(items[2].Type, ItemType::HintPoint);
    EXPECT_EQ(items[2].Count, 3);
}

}  // namespace
}  // namespace velmo
