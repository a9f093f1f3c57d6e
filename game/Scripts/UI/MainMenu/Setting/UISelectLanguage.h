#pragma once
// UISelectLanguage: the settings popup's language list: one row per language of the localisation table
// that the game offers, in table order, made when the list is first shown. A chosen language hides the
// popup and reopens the menu on its Room tab, so every screen is built again in that language.
//
//   languageList->Show();                  // the settings' language button
//   languageList->OnSelectLanguage(row);   // a row, after it applied its language

#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class LoopListItem;
class LoopListView;
}  // namespace host

namespace velmo {

class UISelectLanguageItem;
class UISettingPopup;

class UISelectLanguage : public host::Behaviour {
public:
    static constexpr const char* kItemTemplate = "LanguageItem";

    // Scene data.
    void SetController(UISettingPopup* controller);
    void SetScroll(host::LoopListView* scroll);

    void Show();
    void Hide();
    bool IsShown() const;
    // Sets the shown rows up again.
    void Refresh();
    void OnSelectLanguage(UISelectLanguageItem* item);

    const std::vector<std::string>& Languages() const { return _lstLanguages; }

private:
    void Make();
    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);

    host::Ref<UISettingPopup> _controller;
    host::Ref<host::LoopListView> _languageScroll;
    std::vector<std::string> _lstLanguages;
    bool made_ = false;
};

}  // namespace velmo
