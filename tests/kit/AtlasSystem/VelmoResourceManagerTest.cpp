/*
 * Drives atlas loading through the bundle kit and the built-in resource kit, with frames run by
 * hand. A load registers its atlas under a name, and GetAtlas or a repeated load then answers from
 * that registry until ClearAll drops the entry. A failed load can be registered as none, which
 * also counts as an answer and stops further attempts; the Task form of the resource kit is the
 * exception and tries again.
 */
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/assets/AssetBundles.h"
#include "host/core/GameObject.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"

namespace velmo {
namespace {

using host::LogType;
using host::Ref;
using host::Task;

// Gives the tests one manager component and helpers that turn a pending load into a result.
// AtlasRoutines below derives from it to reuse them for the callback form.
class VelmoResourceManagerTest : public testing::AtlasFixture {
protected:
    // Runs frames until the load completes (at most a few).
    Ref<VelmoAtlas> Await(const Task<Ref<VelmoAtlas>>& load) {
        // Completion is checked before each frame, so a finished load runs none, and a stuck one
        // gives up after five instead of hanging the test.
        for (int i = 0; i < 5 && !load.IsCompleted(); ++i) Frame();
        // This is EXPECT because gtest's ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(load.IsCompleted());
        return load.Result();
    }
    Ref<VelmoAtlas> Load(const std::string& name) {
        return Await(VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name));
    }
    void ClearAll() { manager->ClearAll(); }
    std::vector<std::string> Errors() { return log->Texts(LogType::Error); }

    // Members are initialised after the base fixture is constructed and before the test body runs,
    // so the component exists by the time a test calls the static accessors.
    VelmoResourceManager* manager = host::GameObject::Create("assets")->AddComponent<VelmoResourceManager>();
};

TEST_F(VelmoResourceManagerTest, LoadsTheBundlesAtlasOnALaterFrameAndRegistersIt) {
    WriteBundle("101000", {"front", "back"}, {"101000"});
    Task<Ref<VelmoAtlas>> load = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("101000");
    // Even with the bundle in place, the call that starts a load does not finish it; at least one
    // frame has to run.
    EXPECT_FALSE(load.IsCompleted());
    Ref<VelmoAtlas> atlas = Await(load);
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->GetSprite("front"));
    // The fixture's texts read "<text> of <name>"; here the text and the bundle are both called
    // 101000.
    EXPECT_EQ(atlas->GetText("101000"), "101000 of 101000");
    EXPECT_EQ(VelmoResourceManager::GetAtlas("101000"), atlas);

    // Registered: later loads complete at once with the same atlas.
    Task<Ref<VelmoAtlas>> again = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("101000");
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), atlas);
}

TEST_F(VelmoResourceManagerTest, OverlappingLoadsShareOneOpenAndOneAtlas) {
    WriteBundle("101000", {"front"});
    auto& kit = VelmoResourceManager::StreamingAssetKit();
    Task<Ref<VelmoAtlas>> first = kit.LoadAtlasAsync("101000");
    // No frame has run since the first call, so nothing is registered yet and this call has to
    // join the pending load.
    Task<Ref<VelmoAtlas>> second = kit.LoadAtlasAsync("101000");
    Frame();
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    ASSERT_TRUE(first.Result());
    EXPECT_EQ(first.Result(), second.Result());
    // The Task form leaves the bundle open, while the routine form tested further down closes it.
    EXPECT_EQ(host::AssetBundles::Current().Find("101000")->atlasName(), "101000");
}

TEST_F(VelmoResourceManagerTest, AFailedOpenIsRememberedAsNoneUntilClearAll) {
    EXPECT_FALSE(Load("404"));
    EXPECT_EQ(Errors().back(), "Error At 404");
    // GetAtlas alone cannot tell a remembered failure from a name that was not loaded; the
    // immediate completion of the next load shows the difference.
    EXPECT_TRUE(VelmoResourceManager::GetAtlas("404").IsNone());

    // The bundle exists from here on, yet the remembered none still answers, at once and without a
    // log line. Only after ClearAll is the open attempted again.
    WriteBundle("404", {"found"});
    log->Clear();
    Task<Ref<VelmoAtlas>> again = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("404");
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result());
    EXPECT_TRUE(log->lines().empty());

    ClearAll();
    Ref<VelmoAtlas> reopened = Load("404");
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopened->GetSprite("found"));
}

TEST_F(VelmoResourceManagerTest, ABundleWithoutItsAtlasRegistersNoneQuietly) {
    // The last argument leaves the bundle without an atlas called 101000. The open itself
    // succeeds, so the result is none with no error logged, unlike a failed open.
    WriteBundle("101000", {"front"}, {}, "other");
    EXPECT_FALSE(Load("101000"));
    EXPECT_TRUE(Errors().empty());
    Task<Ref<VelmoAtlas>> again = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("101000");
    EXPECT_TRUE(again.IsCompleted());
}

TEST_F(VelmoResourceManagerTest, ClearAllReleasesAllButTheNeverUnloadAtlases) {
    WriteBundle("99900", {"shadow"});
    WriteBundle("101000", {"front"});
    VelmoResourceManager::AddNerverUnloadAtlas("99900");
    Ref<VelmoAtlas> shadows = Load("99900");
    Ref<VelmoAtlas> room = Load("101000");
    Ref<host::Sprite> front = room->GetSprite("front");
    ASSERT_TRUE(front);

    // Only 101000 goes: its atlas, its sprites and its open bundle. 99900 is on the keep list and
    // stays registered with its sprite usable.
    ClearAll();
    EXPECT_TRUE(room.IsNone());
    EXPECT_TRUE(front.IsNone());  // released with its bundle, never dangling
    EXPECT_TRUE(VelmoResourceManager::GetAtlas("101000").IsNone());
    EXPECT_FALSE(host::AssetBundles::Current().Find("101000"));

    EXPECT_EQ(VelmoResourceManager::GetAtlas("99900"), shadows);
    EXPECT_TRUE(shadows->GetSprite("shadow"));

    // Loading the cleared name again opens its bundle again.
    Ref<VelmoAtlas> reloaded = Load("101000");
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(reloaded->GetSprite("front"));

    // Ends the exemption, so the second ClearAll releases the atlas that survived the first.
    VelmoResourceManager::RemoveNerverUnloadAtlas("99900");
    ClearAll();
    EXPECT_TRUE(shadows.IsNone());
}

TEST_F(VelmoResourceManagerTest, TheEmptyNameIsNeverKept) {
    WriteResource("UI/Loading", {"bar"});
    ASSERT_TRUE(VelmoResourceManager::ResourceKit().LoadAtlas("UI/Loading", ""));
    // Putting the empty name on the keep list has no effect: the atlas registered under it is
    // still dropped by ClearAll.
    VelmoResourceManager::AddNerverUnloadAtlas("");
    ClearAll();
    EXPECT_TRUE(VelmoResourceManager::GetAtlas("").IsNone());
}

TEST_F(VelmoResourceManagerTest, ClearAllDuringALoadLeavesThatLoadAlone) {
    WriteBundle("101000", {"front"});
    Task<Ref<VelmoAtlas>> load = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync("101000");
    // The load is pending and not yet registered, so ClearAll must neither cancel it nor keep it
    // from registering its atlas when it finishes.
    ClearAll();
    Ref<VelmoAtlas> atlas = Await(load);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(VelmoResourceManager::GetAtlas("101000"), atlas);
    EXPECT_TRUE(atlas->GetSprite("front"));
}

// ---- built-in resources ----

TEST_F(VelmoResourceManagerTest, ResourceAtlasesRegisterUnderTheirKeyEvenWhenMissing) {
    WriteResource("UI/Loading", {"bar"}, {"tips"});
    auto& kit = VelmoResourceManager::ResourceKit();
    Ref<VelmoAtlas> atlas = kit.LoadAtlas("UI/Loading", "loading");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->GetSprite("bar"));
    // The suffix is the last part of the path, "Loading", and not the registry key "loading".
    EXPECT_EQ(atlas->GetText("tips"), "tips of Loading");
    EXPECT_EQ(VelmoResourceManager::GetAtlas("loading"), atlas);

    EXPECT_FALSE(kit.LoadAtlas("UI/Missing", "missing"));
    // The resource exists now, but the blocking form registered none under "missing" the first
    // time and answers from that.
    WriteResource("UI/Missing", {"late"});
    EXPECT_FALSE(kit.LoadAtlas("UI/Missing", "missing"));  // remembered as none
}

TEST_F(VelmoResourceManagerTest, AsyncResourceLoadsShareARequestAndSkipMissingAtlases) {
    WriteResource("UI/Loading", {"bar"});
    auto& kit = VelmoResourceManager::ResourceKit();
    Task<Ref<VelmoAtlas>> first = kit.LoadAtlasAsync("UI/Loading", "loading");
    Task<Ref<VelmoAtlas>> second = kit.LoadAtlasAsync("UI/Loading", "loading");
    // Two calls give a single warning, which shows that the second joined the request of the
    // first.
    EXPECT_EQ(log->Texts(LogType::Warning), std::vector<std::string>{"load resource UI/Loading"});
    Ref<VelmoAtlas> atlas = Await(first);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(Await(second), atlas);
    EXPECT_EQ(VelmoResourceManager::GetAtlas("loading"), atlas);

    // This form leaves a failure unregistered, in contrast to the blocking LoadAtlas, so the
    // attempt after the resource is written succeeds.
    EXPECT_FALSE(Await(kit.LoadAtlasAsync("UI/Missing", "missing")));
    EXPECT_FALSE(VelmoResourceManager::GetAtlas("missing"));
    WriteResource("UI/Missing", {"late"});
    EXPECT_TRUE(Await(kit.LoadAtlasAsync("UI/Missing", "missing")));  // not registered: tried again
}

TEST_F(VelmoResourceManagerTest, ResourceSpritesAreReadOncePerTexture) {
    auto& kit = VelmoResourceManager::ResourceKit();
    EXPECT_FALSE(kit.LoadSprite("Icons/Coins", "coins", "coin"));
    WriteResource("Icons/Coins", {"coin"});
    EXPECT_FALSE(kit.LoadSprite("Icons/Coins", "coins", "coin"));  // the empty texture stays cached

    WriteResource("Icons/Gems", {"gem", "gem_big"});
    EXPECT_TRUE(kit.LoadSprite("Icons/Gems", "gems", "gem_big"));
    ClearAll();  // leaves the sprite cache alone
    EXPECT_TRUE(kit.LoadSprite("Icons/Gems", "gems", "gem"));
}

TEST_F(VelmoResourceManagerTest, ResourceTextsAndAssetsByPath) {
    WriteResource("Data/AudioDataManager", {}, {"AudioDataManager"});
    EXPECT_EQ(LoadResourceKit::LoadText("Data/AudioDataManager"), "AudioDataManager of AudioDataManager");
    // A missing text gives nullopt, which keeps it apart from a text that exists but is empty.
    EXPECT_EQ(LoadResourceKit::LoadText("Data/Nothing"), std::nullopt);
    EXPECT_TRUE(LoadResourceKit::LoadTemplate<host::TextAsset>("Data/AudioDataManager"));
}

}  // namespace
}  // namespace velmo

namespace velmo {
namespace {

// Covers the loads that hand their atlas to a callback: a kit returns a routine, the manager's
// object runs it, and the result arrives through the callback instead of a Task.
class AtlasRoutines : public VelmoResourceManagerTest {
protected:
    // Runs the routine on the manager's object and answers what it handed back.
    Ref<VelmoAtlas> Run(const std::function<host::Routine(std::function<void(Ref<VelmoAtlas>)>)>& start) {
        // Kept apart from result because none is a valid outcome, so an empty result cannot show
        // whether the callback ran.
        bool done = false;
        Ref<VelmoAtlas> result;
        manager->StartRoutine(start([&](Ref<VelmoAtlas> atlas) {
            done = true;
            result = atlas;
        }));
        for (int i = 0; i < 5 && !done; ++i) Frame();
        EXPECT_TRUE(done);
        return result;
    }
    LoadStreamingAssetKit& kit() { return VelmoResourceManager::StreamingAssetKit(); }
};

TEST_F(AtlasRoutines, TheRoutineFormClosesTheBundleButKeepsTheAtlas) {
    WriteBundle("101000", {"front"});
    Ref<VelmoAtlas> atlas = Run([&](auto done) { return kit().LoadAtlasConroutine("101000", done); });
    ASSERT_TRUE(atlas);
    // Closing the bundle must not take the loaded atlas with it; the sprite below has to remain
    // usable.
    EXPECT_FALSE(host::AssetBundles::Current().Find("101000"));
    EXPECT_TRUE(atlas->GetSprite("front"));
    EXPECT_EQ(VelmoResourceManager::GetAtlas("101000"), atlas);
    // Registered: the next run hands it back at once.
    bool atOnce = false;
    // No frame runs before the check, so a registered atlas has to reach the callback inside
    // StartRoutine itself.
    manager->StartRoutine(
        kit().LoadAtlasConroutine("101000", [&](Ref<VelmoAtlas> a) { atOnce = a == atlas; }));
    EXPECT_TRUE(atOnce);
}

TEST_F(AtlasRoutines, TheRoutineFormDoesNotLogAMissingBundle) {
    EXPECT_FALSE(Run([&](auto done) { return kit().LoadAtlasConroutine("404", done); }));
    // The Task form logs this message for the same missing bundle.
    EXPECT_FALSE(log->Contains("Error At 404"));
    EXPECT_TRUE(VelmoResourceManager::GetAtlas("404").IsNone());
    // Forgets any outcome remembered from the failed run, so the bundle written next is opened.
    ClearAll();
    WriteBundle("404", {"found"});
    EXPECT_TRUE(Run([&](auto done) { return kit().LoadAtlasConroutine("404", done); }));
}

TEST_F(AtlasRoutines, ResourceAtlasesByRoutine) {
    WriteResource("UI/Loading", {"bar"});
    auto& resources = VelmoResourceManager::ResourceKit();
    Ref<VelmoAtlas> atlas =
        Run([&](auto done) { return resources.LoadAtlasConroutine("UI/Loading", "loading", done); });
    ASSERT_TRUE(atlas);
    EXPECT_EQ(VelmoResourceManager::GetAtlas("loading"), atlas);
}

}  // namespace
}  // namespace velmo
