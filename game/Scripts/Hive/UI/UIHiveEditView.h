#pragma once
// UIHiveEditView: the screen of the hive's edit mode, the menu view "HiveEdit". For now only what the
// back key needs of it: its visibility (the view's own), whether it is ready for input, and its back
// button, which the key presses for the player. It opens on the room named by its Param.
//
//   auto param = std::make_shared<UIHiveEditView::Param>();
//   param->Room = room;
//   views->ShowView("HiveEdit", param);

#include "host/core/Ref.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

class UIHiveEditView : public tarn::ui::UIView {
public:
    static constexpr const char* kViewName = "HiveEdit";

    // The room to edit.
    struct Param : tarn::ui::UIParam {
        host::Ref<DecoRoot> Room;
    };

    // The view has finished opening the room and takes its buttons.
    virtual bool IsReady() const;
    // The back button: leaves edit mode (asking first when there are changes).
    virtual void OnButtonBackClick();
    // Leaves edit mode: the view hides and the home shows again (after an apply or a reset).
    virtual void Close();
};

}  // namespace velmo
