#include "game/Scripts/Hive/UI/UIHiveEditView.h"

namespace velmo {

// Edit mode comes with the hive; until then the view is never ready and its back does nothing.
bool UIHiveEditView::IsReady() const { return false; }

void UIHiveEditView::OnButtonBackClick() {}

void UIHiveEditView::Close() {}

}  // namespace velmo
