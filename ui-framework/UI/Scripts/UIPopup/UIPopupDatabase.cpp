/*
 * Scans the links in order; the returned pointer may dangle once the vector changes.
 */
#include "ui-framework/UI/Scripts/UIPopup/UIPopupDatabase.h"

namespace tarn::ui {

const UIPopupLink* UIPopupDatabase::Find(std::string_view name) const {
    for (const UIPopupLink& link : database)
        if (link.name == name) return &link;
    return nullptr;
}

}  // namespace tarn::ui
