#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"

#include "host/core/GameObject.h"

namespace velmo {

void UIChallengeTab::Show() { gameObject()->SetActive(true); }

void UIChallengeTab::Hide() { gameObject()->SetActive(false); }

}  // namespace velmo
