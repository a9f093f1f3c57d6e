#pragma once
// UIPopupManager: opens popups by name. The first show of a name builds the popup from the template its
// database links the name to, under popupsContainer; later shows reuse it for as long as it lives. The
// manager also keeps the list of shown popups that tells the back key which one is on top.
//
//   auto* popups = uiRoot->AddComponent<tarn::ui::UIPopupManager>();
//   popups->database.database.push_back({"Shop", "ShopPopup"});   // a registered template
//   popups->popupsContainer = popupLayer;
//   popups->ShowPopup(ToString(UIPopupName::Shop), std::make_shared<UIShopDlg::Param>());
//
// Nothing is destroyed or hidden on a scene change; DestroyAllPopups and HideAllDialog are there for a
// caller that wants it.

#include <string>
#include <string_view>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupDatabase.h"

namespace host {
class Transform;
}

namespace tarn::ui {

class UIPopup;
class UIPopupController;

class UIPopupManager : public host::Behaviour {
public:
    // The popup's name after a show was started.
    host::Event<const std::string&> OnShowPopup;
    // The popup's name from HidePopup, HideAllDialog and DestroyAllPopups; "" whenever a popup it made
    // has finished hiding.
    host::Event<const std::string&> OnHidePopup;
    // Scene data.
    UIPopupDatabase database;
    host::Ref<host::Transform> popupsContainer;

    // Shows the named popup, building it on first use. A popup that is hiding finishes its hide first;
    // the show follows in the first frame after.
    void ShowPopup(std::string_view name, UIParameter ps = {});
    // Shows "MessageBox" with a parameter of these four values.
    void ShowMessageDialog(std::string title, std::string message, UIMessageBox::MessageBoxType type,
                           UIMessageBox::OnMessageBoxAction callback = {});
    // Look-ups only, never building; none for a name not shown yet or whose popup was destroyed.
    UIPopupController* GetPopupController(std::string_view name) const;
    UIPopup* GetPopup(std::string_view name) const;
    // Hides the named popup when it is Shown; raises OnHidePopup with its name either way.
    void HidePopup(std::string_view name, bool instantHide);
    // Instantly hides every Shown popup, in the order their names were first shown.
    void HideAllDialog();
    // 0.01 s from now: destroys the popups marked DestroyOnLoadScene and instantly hides the others.
    void DestroyAllPopups();

    // The popup that finished showing last and is still shown; none when none is.
    UIPopup* GetTopVisiblePopup() const;
    // The shown popups, oldest first.
    std::vector<UIPopup*> VisiblePopups() const;

    // Kept up to date by the popups themselves.
    void AddVisiblePopup(UIPopup* popup);
    void RemoveVisiblePopup(UIPopup* popup);
    // From the end: entries destroyed, then those Hidden.
    void RemoveHiddenAndDeadPopups();

    // Nothing to set up: the popups are made on demand.
    void Initialize() {}

private:
    struct Entry {
        std::string name;
        host::Ref<UIPopupController> controller;
        host::Ref<UIPopup> popup;
    };

    // A live cached controller, or a new popup built and initialized with `ps`; none when neither.
    UIPopupController* GetOrCreate(std::string_view name, const UIParameter& ps);
    // The instance of the name's template under popupsContainer, set up for this manager.
    UIPopupController* CreateFromDatabase(std::string_view name);
    void ShowNow(UIPopupController& controller, const UIParameter& ps);
    host::Routine WaitToShow(host::Ref<UIPopupController> controller, UIParameter ps);
    host::Routine WaitDestroyAllDialog();
    const Entry* Find(std::string_view name) const;
    // Controllers still alive, in the order their names were first cached.
    std::vector<UIPopupController*> LiveControllers() const;

    // In the order the names were first cached; dead entries stay until their name is shown again.
    std::vector<Entry> popups_;
    std::vector<host::Ref<UIPopup>> visiblePopups_;
};

}  // namespace tarn::ui
