#pragma once
// TutorialDoTextWithLingo: a typing text whose words come from the game's translations: each show sets the
// label to the term (_key in _category, Tutorial by default) in the player's language, then types it in.

#include <string>

#include "game/Scripts/Common/LocalizationCategory.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialDoTextSetting.h"

namespace velmo {

class TutorialDoTextWithLingo : public TutorialDoTextSetting {
public:
    std::string _key;
    LocalizationCategory _category = LocalizationCategory::Tutorial;

    void Show() override;
};

}  // namespace velmo
