// A save entry read as the room, challenge, find-out and wonder records, and those parts played over it:
// statuses, a completion, a share, today's challenge with its day change, find-out levels, wonder counts.
// Whatever the entry holds, nothing crashes or overflows and the find-out level stays within the table.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Scripts/Network/Controllers/PlayerFindout.h"
#include "game/Scripts/Network/Controllers/PlayerRoom.h"
#include "game/Scripts/Network/Controllers/PlayerRoomChallenge.h"
#include "game/Scripts/Network/Controllers/PlayerWonder.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/StorageService.h"
#include "tests/game/Scripts/Network/Controllers/ProgressTables.h"

namespace {

using namespace velmo;

host::SaveStore& Store(host::Engine& engine) { return engine.Service<host::StorageService>().saveStore(); }

// Steps the engine until the task is done, at most 50 frames. A task still open after that is a
// failure in itself, so a load or save that hangs on a strange entry is caught.
void Drain(host::Engine& engine, const host::Task<>& task) {
    for (int i = 0; i < 50 && !task.IsCompleted(); ++i) {
        Store(engine).WaitUntilIdle();
        engine.Step(1.0 / 60.0);
    }
    if (!task.IsCompleted()) __builtin_trap();
}

// The ids here are the ones the entry function plays with, and the three find-out rows are the
// upper limit of its level check; change both together.
void FillTables() {
    using namespace velmo::testing;
    // Room 100001 also carries a number text far outside the range of an int; the coin reward call
    // below is made for this room.
    FillRooms({{100000, 510010, 520010}, {100001, 510011, 520011, 5, 0, 100, 500, "-1e30"}});
    FillRoomTypes({{510010, 0}, {510011, 1}});
    FillRoomThemes({520010, 520011});
    FillChallengePool({{110000, "Easy"}, {110001, "Easy"}, {111000, "Medium"}, {112000, "Hard"}});
    FillChallengeLevels({{1, 2, 1, 0, "2_4", "3_3"}, {6, 3, 2, 2, "1_1", "9_2"}});
    FillFindouts({{120000, 3}, {120001, 4}, {120002, 5}});
    FillWonders({300000});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    static auto clock = std::make_shared<host::ManualClock>();
    // Never destroyed: its objects outlive the object registry's own static.
    static host::Engine& engine = *new host::Engine(host::Engine::Options{std::make_unique<host::NullBackend>(), clock});
    // Runs on the first input alone: the storage, the save loader and the tables then serve the
    // whole process.
    static const bool ready = [] {
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under("/velmo"),
                                                         std::make_shared<host::FaultInjectingFileSystem>());
        auto* go = host::GameObject::Create("Coffer");
        go->AddComponent<CofferSetting>();
        BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(go->AddComponent<CofferSaveLoader>()));
        FillTables();
        return true;
    }();
    (void)ready;
    quiet->Clear();

    // Unlike the player clocks fuzzer, this lets arrays, numbers and strings through as entries,
    // not just objects.
    const nlohmann::ordered_json entry = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (entry.is_discarded()) return 0;
    const host::SaveSettings preset = CofferSetting::GamePreset();
    // One entry is stored under all four keys, replacing what the previous input left there, and
    // each save is finished before the next begins.
    for (const std::string& key : {std::string(SaveIdentifier::Room), std::string(SaveIdentifier::RoomChallenge),
                                  std::string(SaveIdentifier::Findout), SaveIdentifier::WonderRoom(300000)})
        Drain(engine, Store(engine).Save(key, entry, preset));

    // The parts are built anew for each input; the store, the tables and the clock carry over.
    PlayerRoom room;
    PlayerRoomChallenge challenge;
    PlayerFindout findout;
    PlayerWonder wonder;
    Drain(engine, room.Init());
    Drain(engine, challenge.Init());
    Drain(engine, findout.Init());
    Drain(engine, wonder.Init());

    room.CompleteRoom(100000, 0, true, true);
    room.ShareARoomResult(100001);
    room.GetStatusOfRoomType(510011);
    room.GetLowestUnlockedRoomTypeIndex();
    room.GetLowestUnlockedRoomThemeIndex();
    room.CheckUnlockThisTheme(520011);
    room.GetRoomThemeProcessRatio(520011);
    // 1 << 30 is 1,073,741,824, so merely doubling it would pass the largest int.
    room.GetCompletedRoomCoinReward(1 << 30, 100001);

    // A day is 86,400,000 ms, which still fits an int. The clock is never set back, so each input
    // that gets this far leaves it two days later.
    clock->SetUtcNowMs(clock->UtcNowMs() + 86400 * 1000);
    for (const auto& today : challenge.GetCurrentListRoomChallenge()) {
        challenge.HandleCompletedRoom(today.ID);
        challenge.HandleSharedRoom(today.ID);
    }
    challenge.SaveMilestoneReceive(1);
    challenge.CheckUnlockWonder();
    challenge.NoticeWonder();
    // The second day change comes after rooms were completed and shared and a milestone was saved,
    // so the list is asked for again over a used record.
    clock->SetUtcNowMs(clock->UtcNowMs() + 86400 * 1000);
    challenge.GetCurrentListRoomChallenge();

    findout.GetCurrentFindoutIndex();
    findout.CompleteFindout();
    // Level 0 lies below the table. The check after it wants 1 to 3, whatever level the entry
    // held.
    findout.SetLevel(0);
    if (findout.GetCurrentLevel() < 1 || findout.GetCurrentLevel() > 3) __builtin_trap();

    wonder.GetCountAdsTurnWonder(300000);
    wonder.GetWonderClone(300000);
    wonder.SaveWonder(300000, 0, "{}", 1, 2, 3);
    wonder.CompleteWonder(300000, 9);
    wonder.RemoveWonder(300000);
    // The wonder calls hand back no task to drain, so the store is emptied and one frame run
    // before the parts go out of scope.
    Store(engine).WaitUntilIdle();
    engine.Step(1.0 / 60.0);
    return 0;
}
