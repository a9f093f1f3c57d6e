#include "game/Scripts/Hive/UI/UIHiveListColor.h"

namespace velmo {

// The picker's colours come with the edit view; until then it has nothing to show.
void UIHiveListColor::Show() {}

void UIHiveListColor::Hide() {}

void UIHiveListColor::OnEditCurrentChangeEvent() {}

}  // namespace velmo
