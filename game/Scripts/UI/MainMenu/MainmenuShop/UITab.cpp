/*
 * Shows and hides a shop tab through its object's active flag, and builds the scroll list that
 * list tabs use in their templates. BuildList stacks backdrop, mask, scroll and list on one root
 * object and returns raw pointers to the parts, of which templateItem may be null.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UITab.h"

#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListView.h"
#include "host/ui/scroll/ScrollRect.h"

namespace velmo {

void UITab::Show() { gameObject()->SetActive(true); }

void UITab::Hide() { gameObject()->SetActive(false); }

UITab::ListParts UITab::BuildList(std::string_view name, host::Transform* parent, std::string_view templateName,
                                  host::Color backdrop) {
    ListParts parts;
    parts.root = host::DefaultControls::CreateUIObject(name, parent);
    auto* rect = parts.root->GetComponent<host::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // The anchors span the parent, so this delta is added to the parent's size: a parent 492 wide
    // leaves a list 444 wide, at full height.
    rect->SetSizeDelta({-48, 0});  // the 24 px side margins
    parts.root->AddComponent<host::Image>()->SetColor(backdrop);  // also catches drags between items
    parts.root->AddComponent<host::RectMask2D>();
    auto* scroll = parts.root->AddComponent<host::ScrollRect>();
    scroll->SetHorizontal(false);
    host::GameObject* content = host::DefaultControls::CreateUIObject("Content", parts.root->transform());
    scroll->SetContent(content->GetComponent<host::RectTransform>());
    parts.list = parts.root->AddComponent<host::LoopListView>();
    parts.list->SetSpacing(16);
    parts.templateItem = host::Object::Instantiate(templateName, parts.root->transform());
    // Without an instance the list is still returned, with templateItem null, so a caller has to
    // test it before use.
    if (parts.templateItem) {
        // The list finds its template by object name, so the instance must carry exactly
        // templateName.
        parts.templateItem->SetName(templateName);
        parts.templateItem->SetActive(false);
    }
    return parts;
}

}  // namespace velmo
