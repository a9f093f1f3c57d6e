/*
 * Fills one theme card from its unlock row and decides what a tap on it does. Setup keeps the
 * info, and OnButtonItemClick later acts on that stored copy, so an unlock shows and takes effect
 * only after another Setup. The row itself is held by plain pointer, not copied, and must outlive
 * its use by the card.
 */
#include "game/Scripts/Hive/UI/UIHiveThemeItem.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/Hive/ConfigHiveThemeUnlockRecord.h"
#include "game/Scripts/Hive/UI/NoticeThemeTab.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

void UIHiveThemeItem::SetWidgets(UIIcon* icon, host::Text* name, host::GameObject* lock, host::GameObject* gachaFrame) {
    _icon = icon;
    _txtName = name;
    _objLock = lock;
    _objGachaFrame = gachaFrame;
}

void UIHiveThemeItem::Setup(const std::optional<Info>& info) {
    _info = info;
    // The empty info is already stored at this point, so a tap handler called on the hidden card
    // returns early as well.
    if (!_info || !_info->Record) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // One text serves three lookups: theme 7 gives "7" to the badge, the icon and the name.
    const std::string id = std::to_string(_info->Record->Id);
    if (NoticeThemeTab* notice = GetComponent<NoticeThemeTab>()) notice->SetThemeId(id);
    if (UIIcon* icon = _icon.Get()) icon->Setup(id, ItemType::DecoTheme, false);
    if (host::Text* name = _txtName.Get())
        name->SetText(LingoLocalizationManager::GetString(id, LocalizationCategory::ConfigDecoThemeName));
    if (host::GameObject* lock = _objLock.Get()) lock->SetActive(!_info->IsUnlock);
    // The frame depends on the unlock type alone, so a gacha theme keeps it after it is unlocked.
    if (host::GameObject* frame = _objGachaFrame.Get())
        frame->SetActive(_info->Record->UnlockType == HiveThemeUnlockType::Gacha);
}

void UIHiveThemeItem::OnButtonItemClick() {
    if (!_info || !_info->Record) return;
    const int id = _info->Record->Id;
    if (_info->IsUnlock) {
        if (UIHiveDecoFilters* filter = _filter.Get()) filter->OnShowDecoInATheme(id);
        // Only a tap on an unlocked theme clears its badge; a locked one keeps it.
        if (NoticeThemeTab* notice = GetComponent<NoticeThemeTab>()) notice->HideNotice(id);
        return;
    }
    // Any other locked type, such as Gacha, gets no response to the tap.
    if (_info->Record->UnlockType == HiveThemeUnlockType::ComingSoon)
        tarn::ui::UIManager::ShowMessage("", LingoLocalizationManager::GetString("txtComingSoon", LocalizationCategory::NONE),
                                         tarn::ui::UIMessageBox::MessageBoxType::OK);
}

void UIHiveThemeItem::SetFilter(UIHiveDecoFilters* filter) { _filter = filter; }
host::Text* UIHiveThemeItem::Name() const { return _txtName.Get(); }

}  // namespace velmo
