/*
 * Binds the room theme columns to members; StickerType and MainColor are enums, while
 * CompletedReward and AllThemes are kept as text.
 */
#include "game/Scripts/Configs/Room/ConfigRoomThemeRecord.h"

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

}  // namespace velmo
