#include "game/Scripts/UI/MainMenu/MainmenuShop/UITab.h"

#include "host/core/GameObject.h"

namespace velmo {

void UITab::Show() { gameObject()->SetActive(true); }

void UITab::Hide() { gameObject()->SetActive(false); }

}  // namespace velmo
