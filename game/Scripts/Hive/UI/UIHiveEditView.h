#pragma once
// UIHiveEditView: the screen of the hive's edit mode, the menu view "HiveEdit". For now only what the
// back key needs of it: its visibility (the view's own), whether it is ready for input, and its back
// button, which the key presses for the player.

#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class UIHiveEditView : public tarn::ui::UIView {
public:
    // The view has finished opening the room and takes its buttons.
    virtual bool IsReady() const;
    // The back button: leaves edit mode (asking first when there are changes).
    virtual void OnButtonBackClick();
};

}  // namespace velmo
