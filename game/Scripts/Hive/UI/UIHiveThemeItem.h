#pragma once
// UIHiveThemeItem: one card of the catalogue's theme grid: the theme's icon and name, its badge
// (NoticeThemeTab on the same object), a lock on a theme still to come and a frame on a gacha theme.
// Tapping an unlocked theme lists its decorations; a coming-soon one says so.
//
//   card->Setup(UIHiveThemeItem::Info{row, true});

#include <optional>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace host {
class Text;
}

namespace velmo {

class UIHiveDecoFilters;
class UIIcon;
struct ConfigHiveThemeUnlockRecord;

class UIHiveThemeItem : public host::Behaviour {
public:
    struct Info {
        const ConfigHiveThemeUnlockRecord* Record = nullptr;  // the theme's unlock row
        bool IsUnlock = false;
    };

    // Scene data.
    void SetFilter(UIHiveDecoFilters* filter);
    void SetWidgets(UIIcon* icon, host::Text* name, host::GameObject* lock, host::GameObject* gachaFrame);

    const std::optional<Info>& GetInfo() const { return _info; }
    host::Text* Name() const;
    host::GameObject* Lock() const { return _objLock.Get(); }
    host::GameObject* GachaFrame() const { return _objGachaFrame.Get(); }

    // Shows the card (none hides it).
    void Setup(const std::optional<Info>& info);
    void OnButtonItemClick();

private:
    host::Ref<UIHiveDecoFilters> _filter;
    host::Ref<UIIcon> _icon;
    host::Ref<host::Text> _txtName;
    host::Ref<host::GameObject> _objLock;
    host::Ref<host::GameObject> _objGachaFrame;
    std::optional<Info> _info;
};

}  // namespace velmo
