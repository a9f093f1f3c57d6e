#pragma once
// The texts of the toasts on screen, in the order their widgets were made.

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"

namespace velmo::testing {

inline std::vector<std::string> ShownAlertTexts() {
    std::vector<std::string> texts;
    for (auto* item : host::GameObject::FindObjectsOfType<tarn::ui::UIAlertItem>())
        if (item->gameObject()->activeInHierarchy())
            for (auto* text : item->gameObject()->GetComponentsInChildren<host::Text>(false))
                if (!text->text().empty()) texts.push_back(text->text());
    return texts;
}

}  // namespace velmo::testing
