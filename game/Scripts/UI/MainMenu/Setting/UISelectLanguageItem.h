#pragma once
// UISelectLanguageItem: one row of the language list: the language's name ("SettingPopup/<code>") and a
// tick on the current language. A tap applies the language (kept for the next start) and tells the list.
//
//   row->Setup("zh-CN");

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

namespace tarn::utils {
class OxToggle;
}

namespace velmo {

class UISelectLanguage;

class UISelectLanguageItem : public host::Behaviour {
public:
    // The row template of the list.
    static host::GameObject* BuildTemplate();

    // Scene data.
    void SetController(UISelectLanguage* controller);
    void SetWidgets(host::Text* name, tarn::utils::OxToggle* check);

    void Setup(const std::string& code);
    void OnClick();

    const std::string& languageCode() const { return languageCode_; }
    host::Text* NameText() const { return _txtName.Get(); }
    bool IsTicked() const;

private:
    host::Ref<UISelectLanguage> _controller;
    host::Ref<host::Text> _txtName;
    host::Ref<tarn::utils::OxToggle> _tglCheck;
    std::string languageCode_;
};

}  // namespace velmo
