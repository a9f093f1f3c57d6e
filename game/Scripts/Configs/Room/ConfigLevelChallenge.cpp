#include "game/Scripts/Configs/Room/ConfigLevelChallenge.h"

namespace velmo {

std::vector<ConfigField<ConfigLevelChallengeRecord>> ConfigLevelChallengeRecord::ConfigFields() {
    using R = ConfigLevelChallengeRecord;
    return {Field<&R::Level>("Level"),
            Field<&R::EasyRoom>("EasyRoom"),
            Field<&R::MediumRoom>("MediumRoom"),
            Field<&R::HardRoom>("HardRoom"),
            Field<&R::EventRoom>("EventRoom"),
            Field<&R::LimitDecorMinMaxDecor>("LimitDecorMinMaxDecor"),
            Field<&R::LimitDecorMinMaxShadow>("LimitDecorMinMaxShadow"),
            Field<&R::LimitShadowMinMaxDecor>("LimitShadowMinMaxDecor"),
            Field<&R::LimitShadowMinMaxShadow>("LimitShadowMinMaxShadow"),
            Field<&R::Normal>("Normal"),
            Field<&R::Milestones>("Milestones")};
}

void ConfigLevelChallenge::RebuildIndex() {
    RebuildIndexByField<int>("Level", false);
}

const ConfigLevelChallengeRecord* ConfigLevelChallenge::GetById(int level) const {
    return GetRecordByIndex("Level", level);
}

}  // namespace velmo
