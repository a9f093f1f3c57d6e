#pragma once
// UIHiveColorItem: one entry of the edit view's colour strip: the selected decoration in one of its
// colours, with a tick on the colour it wears now. A tap recolours the selection through the strip.
// Entries are reused by the strip's list: every Setup writes every element.
//
//   item->Setup(2);   // the icon "<deco>_2", ticked when the selection wears colour 2
//   item->Setup(-1);  // a place past the last colour: the entry hides

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"

namespace host {
class Transform;
}

namespace velmo {

class UIHiveListColor;
class UIIcon;

class UIHiveColorItem : public host::Behaviour {
public:
    // Scene data.
    struct Parts {
        host::Ref<UIHiveListColor> lstColor;
        host::Ref<UIIcon> icon;
        host::Ref<host::GameObject> objChecked;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }
    // The strip that owns the entry (the list hands out copies of the template, which has none).
    void SetList(UIHiveListColor* list) { parts_.lstColor = list; }

    // An entry of that size: a tappable card with the icon and the tick on its corner.
    static UIHiveColorItem* Create(host::Transform* parent, host::Vector2 size);

    // A negative colour hides the entry.
    void Setup(int colorId);
    // With a colour of 0 or more, the strip recolours the selection.
    void OnTapItem();

    int ColorId() const { return _colorId; }

private:
    Parts parts_;
    int _colorId = -1;
};

}  // namespace velmo
