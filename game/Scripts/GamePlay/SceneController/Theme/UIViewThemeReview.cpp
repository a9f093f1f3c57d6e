#include "game/Scripts/GamePlay/SceneController/Theme/UIViewThemeReview.h"

namespace velmo {

// The theme scene fills this in.
void UIViewThemeReview::OnBackArrowClick() {}

}  // namespace velmo
