#pragma once
// UIHiveListColor: the colour strip of the hive's edit mode. While a decoration or a tile or wallpaper
// group is selected it offers the selection's colours (ConfigDecoColor, in table order), one entry each,
// with a tick on the colour worn now; a tap recolours the selection in place. Colours cost nothing and
// are not booked in the ledger: a deco's colour lives in its info, a group's in the group applied, until
// the edit is applied or reset.
//
//   editManager->OnChangeCurrentEvent.Subscribe(strip, [strip] { strip->OnEditCurrentChangeEvent(); });
//   strip->ChangeColor(2);   // the deco's sprites "<id>_2" and "<id>_b_2", or the group "<id>_2"
//
// The deco editing code shows and hides the strip around a drag; the selection event fills it, hides it
// when nothing with colours is selected and shows it for a group. A recolour waits for the deco's theme
// atlas: if the deco goes meanwhile nothing changes, and the tick then follows the selection of that
// moment; an atlas that cannot be loaded leaves the deco in its old colour, with a log line.

#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace host {
class LoopListItem;
class LoopListView;
}  // namespace host

namespace tarn::ui {
class UIAnimationComponent;
}

namespace velmo {

class HiveEditManager;
class HiveManager;

class UIHiveListColor : public host::Behaviour {
public:
    // Scene data.
    struct Parts {
        host::Ref<HiveManager> hiveManager;
        host::Ref<HiveEditManager> editManager;
        host::Ref<tarn::ui::UIAnimationComponent> tweenComp;
        host::Ref<host::LoopListView> scroll;
        std::string itemTemplate;  // the entry template's name (a UIHiveColorItem)
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }

    // Play the strip's show and hide animations.
    virtual void Show();
    virtual void Hide();
    // Bound to the edit manager's OnChangeCurrentEvent: the selection's colours, with the strip hidden
    // when the selection has none to offer (nothing, deco id 0, a group id that is not "<id>_<colour>").
    virtual void OnEditCurrentChangeEvent();
    // Recolours the selection; returns at once, the task ends when the deco wears its new sprites.
    host::Task<> ChangeColor(int colorId);
    // The list's provider: the entry of the colour at the index (-1 past the end); none below 0.
    host::LoopListItem* OnGetColorByIndex(host::LoopListView& list, int index);

    int CurrentId() const { return CurrentId_; }
    int CurrentColor() const { return CurrentColor_; }
    int CurrentThemeId() const { return currentThemeId; }
    const std::vector<int>& ColorIds() const { return _lstColorIds; }

protected:
    // The first activation: hidden at once, the list started with the colours known.
    void Start() override;

private:
    // The strip's entries on screen set up again (the tick moves).
    void RefreshShown();

    Parts parts_;
    std::vector<int> _lstColorIds;
    int CurrentId_ = 0;
    int CurrentColor_ = 0;
    int currentThemeId = 0;
};

}  // namespace velmo
