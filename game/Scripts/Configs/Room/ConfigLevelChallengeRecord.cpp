/*
 * Binds the challenge level columns to the row's members.
 */
#include "game/Scripts/Configs/Room/ConfigLevelChallengeRecord.h"

namespace velmo {

// The room counts land in int members, while the four limit ranges, Normal and Milestones are kept
// as raw text, so a caller has to split a "<min>_<max>" range itself.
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

}  // namespace velmo
