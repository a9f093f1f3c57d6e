/*
 * Checks how a record is merged from a local and a cloud copy and how a save reaches both. The two
 * sides are entries in one save store, told apart by the settings they are stored with, and a
 * cloud key is the cloud id, a slash and the record's key. Tests put raw entries on either side,
 * load or save through the sync component, let the store settle, and then read the raw entries
 * again. The version numbers in those entries decide which side wins.
 */
#include "game/Scripts/Network/SyncData/CloudStorageSync.h"

#include <gtest/gtest.h>

#include "game/Scripts/Network/Models/EnergyModel.h"
#include "game/Scripts/Network/Models/SocialModel.h"
#include "game/Scripts/Network/Models/WonderRoomModel.h"
#include "tests/game/Scripts/Network/SyncData/SaveLoaderFixture.h"

namespace velmo {
namespace {

using nlohmann::json;

class CloudStorageSyncTest : public testing::SaveLoaderFixture {
protected:
    CloudStorageSyncTest() { sync = host::GameObject::Create("Cloud")->AddComponent<CloudStorageSync>(); }

    // This helper and the three after it go straight to the store and past the sync component, so
    // they neither merge nor touch versions. Cloud keys must therefore be given with the cloud id
    // in front.
    std::optional<json> LocalEntry(const std::string& key) {
        return Await(store().Load(key, sync->LocalSaveSetting()));
    }
    std::optional<json> CloudEntry(const std::string& key) {
        return Await(store().Load(key, sync->CloudSaveSetting()));
    }
    void PutLocal(const std::string& key, json entry) {
        AwaitDone(store().Save(key, std::move(entry), sync->LocalSaveSetting()));
    }
    void PutCloud(const std::string& key, json entry) {
        AwaitDone(store().Save(key, std::move(entry), sync->CloudSaveSetting()));
    }
    // Empty when the load failed. Settling before returning lets the caller check both sides right
    // away.
    template <class T>
    std::optional<T> Merge(const std::string& key) {
        auto merged = Await(sync->LoadModel<T>(key));
        Settle();  // the write-back is not awaited
        return merged;
    }

    CloudStorageSync* sync = nullptr;
};

TEST_F(CloudStorageSyncTest, WithoutACloudIdLoadsAreLocalAndSavesStayLocal) {
    PutLocal("EnergyModel", json{{"Version", 3}, {"Energy", 8}});
    // With no id set, this is the key the cloud copy would have. Its version 9 beats the local 3,
    // so getting Energy 8 proves that the cloud was not asked.
    PutCloud("/EnergyModel", json{{"Version", 9}, {"Energy", 1}});
    const auto energy = Merge<EnergyModel>("EnergyModel");
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->Energy, 8);
    EXPECT_EQ(Merge<EnergyModel>("HiveModel")->Version, 0);  // two new records tie

    EnergyModel changed = *energy;
    changed.Energy = 9;
    // Makes the record dirty by hand, 4 against 3; a clean one would be skipped by the save.
    changed.RunVersion = changed.Version + 1;
    AwaitDone(sync->SaveModel(changed));
    Settle();
    EXPECT_EQ(LocalEntry("EnergyModel")->at("Energy"), 9);
    EXPECT_EQ(Await(store().ListKeys(sync->CloudSaveSetting())), std::vector<std::string>{"/EnergyModel"});
    // An id that was never set is an empty text, whereas switching the cloud off gives no id at
    // all.
    EXPECT_EQ(sync->CloudId(), std::optional<std::string>(""));
    sync->useCloud = false;
    EXPECT_EQ(sync->CloudId(), std::nullopt);
}

TEST_F(CloudStorageSyncTest, TheHigherVersionWinsAndIsWrittenToTheSideBehind) {
    sync->SetCloudId("player-7");
    PutLocal("EnergyModel", json{{"Version", 7}, {"Energy", 7}});
    PutCloud("player-7/EnergyModel", json{{"Version", 9}, {"Energy", 9}});
    auto energy = Merge<EnergyModel>("EnergyModel");
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->Energy, 9);
    EXPECT_EQ(LocalEntry("EnergyModel")->at("Version"), 9);

    // The cloud has no such entry, so the local version 9 wins and is copied up.
    PutLocal("SocialModel", json{{"Version", 9}, {"GotRewardDiscord", 1}});
    const auto social = Merge<SocialModel>("SocialModel");
    ASSERT_TRUE(social);
    EXPECT_EQ(social->Version, 9);
    EXPECT_EQ(CloudEntry("player-7/SocialModel")->at("GotRewardDiscord"), 1);
}

TEST_F(CloudStorageSyncTest, ACloudEntryIsTakenUnderTheAskedKeyAndLoadsClean) {
    sync->SetCloudId("p");
    // A stale or crafted cloud entry names another record and carries a run version of its own.
    PutCloud("p/EnergyModel", json{{"Identifier", "PropertiesModel"}, {"Version", 4}, {"RunVersion", 8}});
    // The asked key replaces the stored identifier, and the run version 8 is dropped so that the
    // record loads clean at version 4. Otherwise the write-back would land under PropertiesModel.
    const auto energy = Merge<EnergyModel>("EnergyModel");
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->Identifier, "EnergyModel");
    EXPECT_FALSE(energy->IsDirty());
    EXPECT_EQ(LocalEntry("EnergyModel")->at("Identifier"), "EnergyModel");
    EXPECT_EQ(LocalEntry("PropertiesModel"), std::nullopt);
}

TEST_F(CloudStorageSyncTest, WonderRoomsNeverTouchTheCloudAlsoAsABaseModel) {
    sync->SetCloudId("p");
    PutCloud("p/WonderRoomModel3", json{{"Version", 20}, {"Id", 3}});
    const auto wonder = Merge<WonderRoomModel>("WonderRoomModel3");
    ASSERT_TRUE(wonder);
    EXPECT_EQ(wonder->Version, 0);
    WonderRoomModel changed = *wonder;
    changed.RunVersion = 1;
    // Through the base reference the kind has to be found at run time. Going by the static type
    // would send this room to the cloud, where version 20 must stay untouched.
    BaseModel& asBase = changed;
    AwaitDone(sync->SaveModel(asBase));
    Settle();
    EXPECT_EQ(LocalEntry("WonderRoomModel3")->at("Version"), 1);
    EXPECT_EQ(CloudEntry("p/WonderRoomModel3")->at("Version"), 20);
    EXPECT_FALSE(sync->IsCloudUsedFor(asBase.Kind()));
}

TEST_F(CloudStorageSyncTest, SavingACleanRecordWritesNothingAndADirtyOneBothSides) {
    sync->SetCloudId("p");
    EnergyModel energy;
    energy.Identifier = "EnergyModel";
    AwaitDone(sync->SaveModel(energy));
    Settle();
    EXPECT_EQ(LocalEntry("EnergyModel"), std::nullopt);
    EXPECT_EQ(CloudEntry("p/EnergyModel"), std::nullopt);

    // From here versions are 0 and 1, so the save goes through, and both stored copies carry
    // version 1.
    energy.MarkDirty(false);
    energy.Energy = 3;
    AwaitDone(sync->SaveModel(energy));
    energy.Energy = 100;  // after the call: neither side sees it
    Settle();
    EXPECT_EQ(LocalEntry("EnergyModel")->at("Energy"), 3);
    EXPECT_EQ(CloudEntry("p/EnergyModel")->at("Energy"), 3);
    EXPECT_EQ(CloudEntry("p/EnergyModel")->at("Version"), 1);
}

TEST_F(CloudStorageSyncTest, AnUnreadableSideFailsTheMergeAndWritesNothing) {
    sync->SetCloudId("p");
    // The local copy is older but its Energy cannot be read. The merge then fails as a whole
    // instead of falling back to the readable cloud copy, which would overwrite the local entry.
    PutLocal("EnergyModel", json{{"Version", 2}, {"Energy", "lots"}});
    PutCloud("p/EnergyModel", json{{"Version", 5}, {"Energy", 5}});
    EXPECT_FALSE(Merge<EnergyModel>("EnergyModel"));
    EXPECT_EQ(LocalEntry("EnergyModel")->at("Energy"), "lots");
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace velmo
