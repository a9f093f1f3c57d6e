#include "game/Scripts/Configs/Room/ConfigRoomTheme.h"

namespace velmo {

std::vector<ConfigField<ConfigRoomThemeRecord>> ConfigRoomThemeRecord::ConfigFields() {
    using R = ConfigRoomThemeRecord;
    return {Field<&R::Id>("Id"),
            Field<&R::Name>("Name"),
            Field<&R::CompletedReward>("CompletedReward"),
            Field<&R::StickerType>("StickerType"),
            Field<&R::MainColor>("MainColor"),
            Field<&R::AllThemes>("AllThemes")};
}

void ConfigRoomTheme::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
}

const ConfigRoomThemeRecord* ConfigRoomTheme::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace velmo
