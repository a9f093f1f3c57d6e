/*
 * Keeps a selected index over a list of options and shows the choice in a caption. Show builds a
 * list object with one item per option, along with a blocker on the root canvas, and Hide destroys
 * both. A click on the dropdown switches between the two states, with list_ telling which one
 * holds. Changes to the options or the value keep value_ within range before the caption is
 * refreshed, because the caption is looked up by that index.
 */
#include "host/ui/scroll/Dropdown.h"

#include <algorithm>

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/scroll/DropdownBlocker.h"
#include "host/ui/scroll/DropdownItem.h"

namespace host {

Text* Dropdown::captionText() const {
    return caption_.Get();
}

void Dropdown::SetCaptionText(Text* caption) {
    caption_ = caption;
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // A shorter list can move the selection: value 4 with three new options becomes 2, without
    // raising the event.
    value_ = Clamp(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

int Dropdown::Clamp(int index) const {
    // The empty case is handled apart because std::clamp requires its upper bound not to be below
    // the lower one, and here it would be -1.
    return options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::Set(int index, bool notify) {
    const int next = Clamp(index);
    // Compares after clamping, so asking for index 9 while the last of three options is selected
    // changes nothing and raises no event.
    if (next == value_) return;
    value_ = next;
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = caption_.Get())
        caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
}

bool Dropdown::isExpanded() const {
    return static_cast<bool>(list_);
}

void Dropdown::Show() {
    if (isExpanded() || !isActiveAndEnabled() || !IsInteractable() || options_.empty()) return;
    GameObject* list = DefaultControls::CreateUIObject("Dropdown List", transform());
    auto* rt = static_cast<RectTransform*>(list->transform());
    // Hangs below the dropdown, as wide as it.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 0.0f});
    // The anchors span the dropdown's bottom edge and the pivot is the list's top edge, so the
    // list grows downwards. A width delta of zero keeps the dropdown's width.
    rt->SetPivot({0.5f, 1.0f});
    rt->SetSizeDelta({0.0f, itemHeight_ * static_cast<float>(options_.size())});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    list_ = list;
    // The list in front of all other UI, the blocker right behind it.
    constexpr int kListOrder = 30000;
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListOrder);
    list->AddComponent<GraphicRaycaster>();
    ShowBlocker(kListOrder - 1);
    items_.clear();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        // If the template yields no item, the loop stops and the list stays open with the items
        // made so far.
        GameObject* item = Object::Instantiate(itemTemplate_, list->transform(), false);
        if (!item) break;
        if (auto* irt = dynamic_cast<RectTransform*>(item->transform())) {
            irt->SetAnchorMin({0.0f, 1.0f});
            irt->SetAnchorMax({1.0f, 1.0f});
            irt->SetPivot({0.5f, 1.0f});
            irt->SetSizeDelta({0.0f, itemHeight_});
            // Items are placed from the top down: with a height of 20, item 2 sits at -40 and
            // three items fill the list's 60.
            irt->SetAnchoredPosition({0.0f, -itemHeight_ * static_cast<float>(i)});
        }
        if (Text* label = item->GetComponentInChildren<Text>()) label->SetText(options_[i].text);
        for (Image* picture : item->GetComponentsInChildren<Image>(true)) {
            if (picture->gameObject() == item) continue;  // the item's own background
            picture->SetSprite(options_[i].image);
            // An option without an image switches the picture off. Only the first picture below
            // the item's root is used.
            picture->SetEnabled(static_cast<bool>(options_[i].image));
            break;
        }
        if (Toggle* toggle = item->GetComponentInChildren<Toggle>())
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        // Gives the item its option index, which is also its position in items_ and so the index
        // that ShownItem takes.
        item->AddComponent<DropdownItem>(this, static_cast<int>(i));
        items_.emplace_back(item);
    }
}

void Dropdown::ShowBlocker(int listOrder) {
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // Without a canvas above the dropdown there is nothing to cover, so the list opens with no
    // blocker.
    if (!root) return;
    GameObject* blocker = DefaultControls::CreateUIObject("Blocker", root->transform());
    auto* rt = static_cast<RectTransform*>(blocker->transform());
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(listOrder);
    blocker->AddComponent<GraphicRaycaster>();
    // Fully transparent, so the blocker covers the root canvas without changing how it looks.
    blocker->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0));
    blocker->AddComponent<DropdownBlocker>(this);
    blocker_ = blocker;
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) Object::Destroy(list);
    if (GameObject* blocker = blocker_.Get()) Object::Destroy(blocker);
    // Clearing the references here makes isExpanded false at once, whenever the destroyed objects
    // actually go. A call while closed does nothing harmful, since both lookups give null.
    blocker_.Reset();
    list_.Reset();
    items_.clear();
}

GameObject* Dropdown::ShownItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)].Get();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas and not under the dropdown, so it would stay on
    // screen if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace host
