#pragma once
// Dropdown: a choice of one option out of a list. The value is the chosen option's index, kept inside
// the options (0 while there are none); the caption text shows the chosen option. A click opens the list:
// one view per option built from the item template (by name; its first Text shows the option), the chosen
// one marked by its Toggle when it has one, and the option's image shown by the first Image below the item's
// root when it has one (hidden for an option without). Choosing an item sets the value and closes the list.
// While the list is open it stands in front of the whole screen's UI, over a see-through blocker: a tap
// anywhere else closes it and reaches nothing behind.
//
//   dropdown->AddOptions({"Coins", "Gems", "Energy", "Wood"});
//   dropdown->onValueChanged().Subscribe([](int index) { ... });
//   dropdown->SetValueWithoutNotify(2);

#include <string>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/ui/Selectable.h"

namespace host {

class GameObject;
class Sprite;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image = {};  // none: text only
    };

    const std::vector<OptionData>& options() const { return options_; }
    // The value stays where it was, pulled into the new options; the caption follows.
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    // Raises onValueChanged when the value changes.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    // Shows the chosen option in the caption again.
    void RefreshShownValue();

    Text* captionText() const;
    void SetCaptionText(Text* caption);
    // The registered template of one option in the open list.
    const std::string& itemTemplate() const { return itemTemplate_; }
    void SetItemTemplate(std::string name) { itemTemplate_ = std::move(name); }
    // Height of one item in the open list; items stand under the dropdown, the first at the top.
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float height) { itemHeight_ = height; }

    bool isExpanded() const;
    void Show();
    void Hide();
    // The open list's item for an option, nullptr when closed.
    GameObject* ShownItem(int index) const;
    // The cover that closes the open list when tapped, nullptr when closed.
    GameObject* blocker() const { return blocker_.Get(); }

    Event<int>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int index, bool notify);
    void ShowBlocker(int listOrder);
    int Clamp(int index) const;

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> caption_;
    std::string itemTemplate_;
    float itemHeight_ = 40.0f;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<GameObject>> items_;
    Event<int> onValueChanged_;
};

}  // namespace host
