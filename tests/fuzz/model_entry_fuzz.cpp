// A save entry as the save loader reads it, into every record kind. Whatever it holds, the read either
// fails with a JSON error or gives a record that writes an entry reading back to the same record.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Scripts/Network/Models/EnergyModel.h"
#include "game/Scripts/Network/Models/FindoutModel.h"
#include "game/Scripts/Network/Models/HiveModel.h"
#include "game/Scripts/Network/Models/HiveRoomModel.h"
#include "game/Scripts/Network/Models/IAPModel.h"
#include "game/Scripts/Network/Models/InventoryModel.h"
#include "game/Scripts/Network/Models/PropertiesModel.h"
#include "game/Scripts/Network/Models/RoomChallengeModel.h"
#include "game/Scripts/Network/Models/RoomModel.h"
#include "game/Scripts/Network/Models/RoomThemeModel.h"
#include "game/Scripts/Network/Models/RoomTypeModel.h"
#include "game/Scripts/Network/Models/SocialModel.h"
#include "game/Scripts/Network/Models/TicketModel.h"
#include "game/Scripts/Network/Models/TutorialModel.h"
#include "game/Scripts/Network/Models/WonderRoomModel.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"

namespace {

// Reads the entry into a fresh record, writes it out and reads that into a second record. The
// second read stands outside the try, so an exception there escapes and ends the run, whereas a
// refusal of the input itself is an accepted outcome.
template <class T>
void ReadAndWriteBack(const nlohmann::json& entry) {
    T model;
    try {
        from_json(entry, model);
    } catch (const nlohmann::json::exception&) {
        // Only the JSON library's exceptions count as a refusal; another type thrown by a reader
        // escapes.
        return;
    }
    const nlohmann::json written = model.ToEntry();
    T again;
    from_json(written, again);  // a written entry always reads
    // Records are compared by the entries they write, so a field that ToEntry leaves out goes
    // unchecked.
    if (again.ToEntry() != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::ScopedLogCapture quiet;
    static host::Engine engine(
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
    // The static's initialiser fills the table on the first call only, after the engine is built,
    // and later inputs reuse it.
    static const bool tableFilled = [] {
        velmo::testing::FillGachaTable({{1, "AllInOne"}, {2, "AdorableBox"}});
        return true;
    }();
    (void)tableFilled;
    quiet->Clear();
    // With exceptions off, malformed text such as "[1," gives a discarded value, while any valid
    // JSON, even a bare 5, goes on to the models.
    const nlohmann::json entry = nlohmann::json::parse(data, data + size, nullptr, false);
    if (entry.is_discarded()) return 0;
    // Each kind gets the same entry, and a refusal returns from the helper alone, so the kinds
    // after it still run.
    ReadAndWriteBack<velmo::PropertiesModel>(entry);
    ReadAndWriteBack<velmo::EnergyModel>(entry);
    ReadAndWriteBack<velmo::InventoryModel>(entry);
    ReadAndWriteBack<velmo::SocialModel>(entry);
    ReadAndWriteBack<velmo::TutorialModel>(entry);
    ReadAndWriteBack<velmo::RoomModel>(entry);
    ReadAndWriteBack<velmo::RoomTypeModel>(entry);
    ReadAndWriteBack<velmo::RoomThemeModel>(entry);
    ReadAndWriteBack<velmo::RoomChallengeModel>(entry);
    ReadAndWriteBack<velmo::FindoutModel>(entry);
    ReadAndWriteBack<velmo::WonderRoomModel>(entry);
    ReadAndWriteBack<velmo::HiveModel>(entry);
    ReadAndWriteBack<velmo::HiveRoomModel>(entry);
    ReadAndWriteBack<velmo::IAPModel>(entry);
    ReadAndWriteBack<velmo::TicketModel>(entry);
    return 0;
}
