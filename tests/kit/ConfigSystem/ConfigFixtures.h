#pragma once
// Small record types and tables for the table loader's tests.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/text/DateTime.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace qlx::config {

// -1 read as unsigned is the largest value, so the empty cell gives One.
enum class RoomKind { Minus = -1, Two = 2, One = 1 };
constexpr auto ConfigEnumNames(RoomKind) {
    using velmo::EnumValueName;
    return std::array{EnumValueName{"Minus", RoomKind::Minus}, EnumValueName{"Two", RoomKind::Two},
                      EnumValueName{"One", RoomKind::One}};
}

struct ConfigRoomRecord {
    int Id = 0;
    std::string Name;
    RoomKind Kind = RoomKind::Minus;
    float Scale = 0;
    bool Locked = false;
    std::int64_t Coins = 0;
    double Weight = 0;
    host::DateTime Opens;
    int TypeId = 0;
    std::string cachedLabel;  // not a column

    static std::vector<velmo::ConfigField<ConfigRoomRecord>> ConfigFields() {
        using velmo::Field;
        return {Field<&ConfigRoomRecord::Id>("Id"),         Field<&ConfigRoomRecord::Name>("Name"),
                Field<&ConfigRoomRecord::Kind>("Kind"),     Field<&ConfigRoomRecord::Scale>("Scale"),
                Field<&ConfigRoomRecord::Locked>("Locked"), Field<&ConfigRoomRecord::Coins>("Coins"),
                Field<&ConfigRoomRecord::Weight>("Weight"), Field<&ConfigRoomRecord::Opens>("Opens"),
                Field<&ConfigRoomRecord::TypeId>("TypeId")};
    }
};

// Indexes Id (unique), TypeId and Kind (grouping), and counts its index rebuilds.
class ConfigRoom : public velmo::ConfigDataTable<ConfigRoomRecord> {
public:
    int rebuilds = 0;

protected:
    void RebuildIndex() override {
        ++rebuilds;
        RebuildIndexByField<int>("Id", false);
        RebuildIndexByField<int>("TypeId", true);
        RebuildIndexByField<RoomKind>("Kind", true);
    }
};

// A row of the room table with every column filled by default, for tests that vary one cell.
inline std::string RoomRow(int id, const std::string& name = "Den", int typeId = 1) {
    return std::to_string(id) + "\t" + name + "\tTwo\t1.5\tTrue\t100\t2.25\t2024-01-31 23:59:59,000\t" +
           std::to_string(typeId);
}

inline const std::string kRoomHeader = "Id\tName\tKind\tScale\tLocked\tCoins\tWeight\tOpens\tTypeId";

}  // namespace qlx::config
