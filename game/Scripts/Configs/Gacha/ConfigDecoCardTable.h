#pragma once
// ConfigDecoCardTable<R>: the shape shared by the two decoration card pools, the gacha's (ConfigDecoGacha)
// and the find-out result draw's (ConfigDecoGachaFindout): a card per decoration Id, grouped by the pool key
// ThemeId (text: "01" is not "1") and by Star.

#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Configs/ConfigRandom.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

// The columns of a card record R, which has the members Id, Name, ThemeId, Rate and Star.
template <class R>
std::vector<ConfigField<R>> DecoCardFields() {
    return {Field<&R::Id>("Id"), Field<&R::Name>("Name"), Field<&R::ThemeId>("ThemeId"),
            Field<&R::Rate>("Rate"), Field<&R::Star>("Star")};
}

template <class R>
class ConfigDecoCardTable : public ConfigDataTable<R> {
public:
    using Rows = std::vector<const R*>;

    const R* GetById(int id) const { return this->GetRecordByIndex("Id", id); }
    // The cards of a pool or of a rarity in load order; none when there are none.
    const Rows* GetListByThemeId(const std::string& themeId) const {
        return this->GetRecordsByIndex("ThemeId", themeId);
    }
    const Rows* GetListByStar(int star) const { return this->GetRecordsByIndex("Star", star); }
    // A card of the whole table from the shared generator; none with an error line for an empty table.
    const R* GetRandom() const { return ConfigRandom::Pick(this->Records(), tableName_); }

protected:
    explicit ConfigDecoCardTable(std::string_view tableName) : tableName_(tableName) {}

    void RebuildIndex() override {
        this->template RebuildIndexByField<int>("Id", false);
        this->template RebuildIndexByField<std::string>("ThemeId", true);
        this->template RebuildIndexByField<int>("Star", true);
    }

private:
    std::string_view tableName_;
};

}  // namespace velmo
