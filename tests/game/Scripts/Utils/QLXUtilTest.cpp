/*
 * Checks the QLXUtil helpers for lists, models, enumerations, nonces, record maps and scene
 * transforms against fixed inputs and results. The plain tests build their own values and need no
 * engine; two of them capture the log, because a rejected input is reported there as an error
 * instead of being thrown. The flight and transform tests share a fixture that places a jumper, a
 * start and an end in an engine's world, and the flight test steps frames by hand, so its
 * expectations depend on how much time has passed.
 */
#include "game/Scripts/Utils/QLXUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

// Each row starts from the same five items. A count of 3 takes a, b, c and leaves d, e; 9 is cut
// to the five there are and empties the source; 0 and -1 take nothing.
TEST(QLXUtil, ExtractItemsMovesTheFirstItemsAndKeepsTheSourceList) {
    const struct {
        int count;
        std::vector<std::string> taken;
        std::vector<std::string> left;
    } cases[] = {
        {3, {"a", "b", "c"}, {"d", "e"}},
        {5, {"a", "b", "c", "d", "e"}, {}},
        {9, {"a", "b", "c", "d", "e"}, {}},
        {0, {}, {"a", "b", "c", "d", "e"}},
        {-1, {}, {"a", "b", "c", "d", "e"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> source{"a", "b", "c", "d", "e"};
        const auto* sameObject = &source;
        EXPECT_EQ(QLXUtil::ExtractItems(source, c.count), c.taken) << c.count;
        EXPECT_EQ(source, c.left) << c.count;
        EXPECT_EQ(&source, sameObject);
    }
}

// Version decides which model wins. Tag takes no part in that choice; it identifies the result in
// the optional case, where there is no pointer to compare.
struct Model {
    int Version = 0;
    std::string Tag;
};

TEST(QLXUtil, CompareModelTakesTheHigherVersionAndATieKeepsTheFirst) {
    auto a = std::make_shared<Model>(Model{2, "a"});
    auto b = std::make_shared<Model>(Model{2, "b"});
    auto newer = std::make_shared<Model>(Model{3, "newer"});
    std::shared_ptr<Model> none;
    // Comparing shared pointers compares addresses, so at version 2 against 2 the first argument
    // itself must come back, not an equal copy.
    EXPECT_EQ(QLXUtil::CompareModel(a, b), a);
    EXPECT_EQ(QLXUtil::CompareModel(a, newer), newer);
    EXPECT_EQ(QLXUtil::CompareModel(newer, a), newer);
    // An absent model loses to a present one on either side, whatever the version; the optional
    // form below follows the same rule.
    EXPECT_EQ(QLXUtil::CompareModel(none, b), b);
    EXPECT_EQ(QLXUtil::CompareModel(a, none), a);
    EXPECT_EQ(QLXUtil::CompareModel(std::optional<Model>{}, std::optional<Model>(Model{1, "o"}))->Tag, "o");
}

TEST(QLXUtil, SwapOutOfRangeLogsAndChangesNothing) {
    host::ScopedLogCapture log;
    std::vector<int> list{1, 2, 3};
    QLXUtil::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // Index 3 equals the size, so it is one past the last element, and -1 lies before the first.
    // Each of the two calls logs one error, and the list stays as the valid swap left it.
    QLXUtil::Swap(list, 0, 3);
    QLXUtil::Swap(list, -1, 0);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 2u);
}

TEST(QLXUtil, EnumerationsLoopInValueOrderAndConvertByName) {
    std::vector<int> values;
    QLXUtil::ForeachEnum<LocalizationCategory>([&](LocalizationCategory c) { values.push_back(static_cast<int>(c)); });
    // Stops the test on a wrong count, because front and back below must not be called on an empty
    // vector.
    ASSERT_EQ(values.size(), 22u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.front(), 0);
    EXPECT_EQ(values.back(), 30000);
    QLXUtil::ForeachEnum<ItemType>(nullptr);  // skipped

    EXPECT_EQ(QLXUtil::EnumName(ItemType::HiveDefaultRoom), "HiveDefaultRoom");
    // No enumerator has the value 77, so the name falls back to the number in decimal.
    EXPECT_EQ(QLXUtil::EnumName(static_cast<ItemType>(77)), "77");
    EXPECT_EQ(QLXUtil::EnumFromName<ItemType>("Voucher"), ItemType::Voucher);
    // Names are matched with their case: the same word with a small v finds nothing, and the
    // answer is an empty optional instead of a default enumerator.
    EXPECT_EQ(QLXUtil::EnumFromName<ItemType>("voucher"), std::nullopt);
    // A zero integer counts as null, while a string with content does not.
    EXPECT_TRUE(QLXUtil::IsNull(0));
    EXPECT_FALSE(QLXUtil::IsNull(std::string("x")));
}

TEST(QLXUtil, NoncesUseTheAlphabetWithoutWAndHashAsLowerCaseHex) {
    for (int length : {1, 8, 64, 333}) {
        const std::string nonce = QLXUtil::GenerateRandomString(length);
        EXPECT_EQ(nonce.size(), static_cast<std::size_t>(length));
        // The permitted set has 63 characters: ten digits, 25 capitals (no W), 26 small letters
        // and two signs. The search finds nothing when the whole nonce stays inside it.
        EXPECT_EQ(nonce.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-_"),
                  std::string::npos)
            << nonce;
    }
    // A length below 1 throws instead of giving an empty nonce.
    EXPECT_THROW(QLXUtil::GenerateRandomString(0), std::invalid_argument);
    EXPECT_THROW(QLXUtil::GenerateRandomString(-3), std::invalid_argument);
    // The hash is plain SHA-256 over the text's bytes, written as 64 hex digits, so the well-known
    // digest of "abc" serves as the expected value.
    EXPECT_EQ(QLXUtil::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Covers four kinds of member in one record: text, number, list and enumeration. The defaults
// matter, since they are what a map that lacks a member, or does not fit, leaves behind.
struct FriendRecord {
    std::string Name;
    int Level = 0;
    std::vector<int> Rooms;
    ItemType Favourite = ItemType::None;
    // Binds each member to its key in the map; a member left out of this list would not be bound
    // to one.
    static std::vector<JsonField<FriendRecord>> JsonFields() {
        return {JsonMember<&FriendRecord::Name>("Name"), JsonMember<&FriendRecord::Level>("Level"),
                JsonMember<&FriendRecord::Rooms>("Rooms"), JsonMember<&FriendRecord::Favourite>("Favourite")};
    }
};

TEST(QLXUtil, RecordsGoToKeyValueMapsAndBackAndAnUnfitMapGivesTheDefault) {
    const FriendRecord record{"Mia", 7, {100000, 100001}, ItemType::Gem};
    const auto map = QLXUtil::ToDictionary(record);
    EXPECT_EQ(map.at("Name"), "Mia");
    EXPECT_EQ(map.at("Level"), 7);
    // An enumeration goes into the map as its number, not its name: Gem is 2. The way back turns
    // that number into Gem again.
    EXPECT_EQ(map.at("Favourite"), 2);
    const auto back = QLXUtil::ToObject<FriendRecord>(map);
    EXPECT_EQ(back.Name, "Mia");
    EXPECT_EQ(back.Rooms, record.Rooms);
    EXPECT_EQ(back.Favourite, ItemType::Gem);

    host::ScopedLogCapture log;
    EXPECT_EQ(QLXUtil::ToObject<FriendRecord>({{"Name", "Kai"}}).Name, "Kai");  // missing members keep defaults
    // Text cannot fill the numeric Level, and one bad member discards the whole record: Name comes
    // back empty although "Kai" would have fitted. The single error counted below also shows that
    // the incomplete map before it logged nothing.
    const auto unfit = QLXUtil::ToObject<FriendRecord>({{"Name", "Kai"}, {"Level", "high"}});
    EXPECT_EQ(unfit.Name, "");
    EXPECT_EQ(unfit.Level, 0);
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

// Holds the flight's three objects as plain pointers into the engine's world. The start is at (10,
// 20) and the end at (110, 220), so x and y cover different distances and a mix-up of the axes
// would show.
class QLXUtilFlyTest : public host::testing::EngineTest {
protected:
    QLXUtilFlyTest() {
        host::BuildScope build(engine->world());
        auto* go = host::GameObject::Create("Jumper");
        jumper = go->AddComponent<host::RectTransform>();
        from = host::GameObject::Create("From")->transform();
        to = host::GameObject::Create("To")->transform();
        from->SetPosition({10, 20, 0});
        to->SetPosition({110, 220, 0});
        // The jumper starts inactive, so the flight has to activate it itself.
        go->SetActive(false);
    }
    host::RectTransform* jumper;
    host::Transform* from;
    host::Transform* to;
};

TEST_F(QLXUtilFlyTest, TheTaskEndsAtTheStartTheCallbackAtTheEndAndTheJumperStaysUnlessAsked) {
    // Both rounds use the same jumper. The first leaves it active at the end point, so the second
    // also shows that a new flight puts it back at the start.
    for (bool inactiveWhenComplete : {false, true}) {
        SCOPED_TRACE(inactiveWhenComplete);
        QLXUtil::EffectJumpPositionData data{host::Ref<host::RectTransform>(jumper), host::Ref<host::Transform>(from),
                                             host::Ref<host::Transform>(to), {}, {}, {}};
        int calls = 0;
        host::Task<> started = QLXUtil::JumpRectEffect(data, std::nullopt, inactiveWhenComplete, [&] { ++calls; });
        // The returned task is already complete while the jumper is still at x = 10. Code that
        // needs the end of the flight must use the callback, not await the task.
        EXPECT_TRUE(started.IsCompleted());
        EXPECT_TRUE(jumper->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(jumper->position().x, 10);
        Frames(20);  // 0.33 s of 0.5
        EXPECT_EQ(calls, 0);
        // Now 40 frames have passed, about 0.67 s, which is beyond the 0.5 s flight; the callback
        // must have run exactly once.
        Frames(20);
        EXPECT_EQ(calls, 1);
        EXPECT_FLOAT_EQ(jumper->position().x, 110);
        EXPECT_FLOAT_EQ(jumper->position().y, 220);
        EXPECT_EQ(jumper->gameObject()->activeSelf(), !inactiveWhenComplete);
    }
}

TEST_F(QLXUtilFlyTest, CopyingTheWorldTransformDividesByTheParentsScale) {
    host::BuildScope build(engine->world());
    auto* parent = host::GameObject::Create("Parent")->transform();
    parent->SetLocalScale({2, 4, 1});
    auto* target = host::GameObject::Create("Target", parent)->transform();
    from->SetLocalScale({3, 3, 3});
    QLXUtil::CopyWorldTransformAccurate(*from, *target);
    EXPECT_FLOAT_EQ(target->position().x, 10);
    // The source's world scale is 3 on each axis and the parent's is 2 by 4, so the local scale
    // becomes 3 / 2 = 1.5 and 3 / 4 = 0.75. Multiplied by the parent again, y gives 4 * 0.75 = 3.
    EXPECT_FLOAT_EQ(target->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(target->localScale().y, 0.75f);
    EXPECT_FLOAT_EQ(target->lossyScale().y, 3);
}

}  // namespace
}  // namespace velmo
