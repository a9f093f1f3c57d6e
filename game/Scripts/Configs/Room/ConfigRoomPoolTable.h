#pragma once
// ConfigRoomPoolTable<R>: the shape shared by the tables of rooms drawn by difficulty, the daily challenge
// pool (ConfigRoomChallenge) and the find-out rooms (ConfigFindout): a row per room Id, grouped by
// DifficultyLevel, with random picks from the host's shared generator.

#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Configs/ConfigRandom.h"
#include "game/Scripts/Configs/Room/DifficultyLevelType.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

template <class R>
class ConfigRoomPoolTable : public ConfigDataTable<R> {
public:
    using Rows = std::vector<const R*>;

    const R* GetById(int id) const { return this->GetRecordByIndex("Id", id); }
    // The rooms of a difficulty in load order; none when there are none.
    const Rows* GetListRoomByType(DifficultyLevelType type) const {
        return this->GetRecordsByIndex("DifficultyLevel", type);
    }
    // A room of the difficulty; none with an error line when there are none.
    const R* GetRoomRandomByType(DifficultyLevelType type) const {
        return ConfigRandom::Pick(GetListRoomByType(type),
                                  std::string(tableName_) + " " + CellConverter::KeyText(type));
    }

protected:
    explicit ConfigRoomPoolTable(std::string_view tableName) : tableName_(tableName) {}

    void RebuildIndex() override {
        this->template RebuildIndexByField<int>("Id", false);
        this->template RebuildIndexByField<DifficultyLevelType>("DifficultyLevel", true);
    }
    std::string_view TableName() const { return tableName_; }

private:
    std::string_view tableName_;
};

}  // namespace velmo
