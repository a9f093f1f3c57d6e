#pragma once
// UIPopupLink: one entry of the popup database, a popup name and the registered template that builds
// the popup serving it.

#include <string>

namespace tarn::ui {

struct UIPopupLink {
    std::string name;
    std::string templateName;
};

}  // namespace tarn::ui
