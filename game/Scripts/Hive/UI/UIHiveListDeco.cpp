#include "game/Scripts/Hive/UI/UIHiveListDeco.h"

namespace velmo {

void UIHiveListDeco::SetIsLockScroll(bool value) { isLockScroll_ = value; }

// The catalogue's lists come with the catalogue; until then there is nothing to show or refresh.
void UIHiveListDeco::ShowScrollDeco() {}

void UIHiveListDeco::OnFilterChange() {}

}  // namespace velmo
