#pragma once
// UIMainMenuWonderView: the menu's Wonder tab: today's and tomorrow's wonders.

#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class UIMainMenuWonderView : public tarn::ui::UIView {
public:
    // A wonder's state as the schedule reports it; the reminders take it too.
    enum class Status { None = 0, OpenIn = 1, CloseIn = 2, Cheat = 3 };
};

}  // namespace velmo
