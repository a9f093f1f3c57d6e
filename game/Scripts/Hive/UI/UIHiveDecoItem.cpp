/*
 * Fills one reusable catalogue entry from a hive shop row and turns taps, clicks and pans on it
 * into decorations in the room being edited. Setup stores the row that the input handlers later
 * read, and SetupPriceField picks the badge by the same stock and price rules that decide what a
 * tap does. Taps and clicks meet in Act, which explains a lock, places the decoration or offers a
 * video; pans go to DragOut. Both placing coroutines create the object first and book it in the
 * edit ledger only once that has succeeded. Scene objects are held as Refs, since any of them may
 * be gone after a wait.
 */
#include "game/Scripts/Hive/UI/UIHiveDecoItem.h"

#include <cmath>
#include <memory>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveFingerRaycaster.h"
#include "game/Scripts/Hive/HiveGroupIconEdit.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/UI/NoticeDeco.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/text/NumberFormat.h"
#include "host/ui/Text.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/Fingers/FingerEventObjectTrigger.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/Utils/ObjectToggle/OxToggle.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

using PriceType = HiveShopPriceType;

// A count of zero or below is no stock, so the row's price type decides instead.
bool HasStock(const UIHiveDecoItem::Info& info) { return info.InventoryCount > 0; }

// The match is exact: 2201001 / 10000 = 220 is a group, while a half tile such as 2211001 gives
// 221 and is placed as a single decoration.
bool IsGroupType(int decoType) {
    return decoType == UIHiveDecoItem::kTileType || decoType == UIHiveDecoItem::kWallpaperType;
}

// Placed without a video: in stock, sold for coins or gems, or a gacha row in stock.
bool PlacesAtOnce(const UIHiveDecoItem::Info& info) {
    // Record is dereferenced unchecked, so callers must have ruled out a null row first, as the
    // tap and click handlers do.
    const ConfigHiveShopRecord& row = *info.Record;
    if (HasStock(info)) return true;
    // A coin row whose GetCoin() is 0 is not for sale and yields false, which sends its tap to the
    // video. Gem rows pass whatever their figure.
    return (row.PriceType == PriceType::Coin && row.GetCoin() != 0) || row.PriceType == PriceType::Gem;
}

// An unset or destroyed badge is skipped, so an entry may be wired with only some of its badges.
void Show(const host::Ref<tarn::utils::OxToggle>& toggle) {
    if (tarn::utils::OxToggle* t = toggle.Get()) t->Show();
}
void Hide(const host::Ref<tarn::utils::OxToggle>& toggle) {
    if (tarn::utils::OxToggle* t = toggle.Get()) t->Hide();
}

// Readable type name for the log: the id is cut to its type number and looked up in the DecoType
// names.
std::string DecoTypeName(int decoId) {
    return CellConverter::KeyText(static_cast<UIHiveDecoFilters::DecoType>(UIHiveDecoFilters::GetDecoType(decoId)));
}

// A decoration just made for the edited room: its info is the deco id alone, and its editing is handed
// back. Without edit mode (the view closed meanwhile) or an editing component it goes again; none then.
HiveDecoEdit* TakeNewDeco(Deco* deco, HiveEditManager* manager, int decoId) {
    // A failed creation leaves nothing to destroy, so it ends here without the warning.
    if (!deco) return nullptr;
    HiveDecoEdit* edit = deco->GetComponent<HiveDecoEdit>();
    if (!manager || !manager->CurrentRoom() || !edit) {
        host::Debug::LogWarning("HandleTapItem: no edit mode for the new decoration " + std::to_string(decoId));
        host::GameObject::Destroy(deco->gameObject());
        return nullptr;
    }
    // A fresh info object per decoration, so that no two placed copies share one.
    auto info = std::make_shared<HiveDecoInfo>();
    info->Id = decoId;
    deco->Info = info;
    return edit;
}

// An info that cannot be exported is logged as an empty object.
std::string InfoText(const HiveDecoInfo& info) {
    return info.ExportToJson({}).value_or("{}");
}

}  // namespace

void UIHiveDecoItem::SetScene(const Scene& scene) {
    _editRecording = scene.editRecording;
    _raycaster = scene.raycaster;
    _hiveManager = scene.hiveManager;
    _editManager = scene.editManager;
    _uiListDecos = scene.listDecos;
}

void UIHiveDecoItem::SetBadges(const Badges& badges) {
    _oxToggleStock = badges.stock;
    _oxToggleCoin = badges.coin;
    _oxToggleGem = badges.gem;
    _oxToggleShop = badges.shop;
    _oxToggleFindout = badges.findout;
    _txtPrice = badges.price;
    _oxToggleLock = badges.lock;
    _oxToggleUnlock = badges.unlock;
}

// The info is stored even when it is empty or has no row: the input handlers test the same two
// conditions, so a hidden entry also ignores taps and pans.
void UIHiveDecoItem::Setup(const std::optional<Info>& info) {
    _info = info;
    if (!_info || !_info->Record) {
        gameObject()->SetActive(false);
        return;
    }
    // Active first: the new badge's activation asks the hub, whose flag the list build has already cleared.
    gameObject()->SetActive(true);
    const std::string id = std::to_string(_info->Record->Id);
    // The new state comes from the info taken when the list was built, because asking the hub now
    // would find the flag already cleared.
    if (NoticeDeco* notice = GetComponent<NoticeDeco>()) notice->SetDecoId(id, _info->IsNew);
    if (UIIcon* icon = _icon.Get()) icon->Setup(id, ItemType::Deco, false);
    SetupPriceField();
}

// The order of the checks is the priority: lock, then stock, then price type. A row priced at
// 1,200 coins with 3 in stock shows "x3", and a locked row shows the lock even when some are in
// stock.
void UIHiveDecoItem::SetupPriceField() {
    if (!_info || !_info->Record) return;
    const ConfigHiveShopRecord& row = *_info->Record;
    host::Text* price = _txtPrice.Get();
    // Switches the text object back on as well, since an earlier row without a figure may have
    // left it inactive.
    auto figure = [price](const std::string& text) {
        if (!price) return;
        price->SetText(text);
        price->gameObject()->SetActive(true);
    };
    auto noFigure = [price] {
        if (price) price->gameObject()->SetActive(false);
    };
    if (_info->FilterResult == UIHiveFilterResult::Lock) {
        // The lock instead of a price: no price badge of an earlier row stays on the reused entry.
        for (const auto* badge : {&_oxToggleStock, &_oxToggleCoin, &_oxToggleGem, &_oxToggleShop, &_oxToggleFindout})
            Hide(*badge);
        Show(_oxToggleLock);
        noFigure();
        return;
    }
    // Needed on a reused entry, whose previous row may have been locked.
    Show(_oxToggleUnlock);
    if (HasStock(*_info)) {
        Hide(_oxToggleShop);
        Show(_oxToggleStock);
        Hide(_oxToggleFindout);
        figure("x" + std::to_string(_info->InventoryCount));
        return;
    }
    switch (row.PriceType) {
        case PriceType::Coin:
            // Should the money format yield nothing, the plain digits are shown, so 1200 would
            // read "1200" instead of "1,200".
            if (const int coin = row.GetCoin(); coin != 0) {
                Hide(_oxToggleShop);
                Show(_oxToggleCoin);
                Hide(_oxToggleFindout);
                figure(host::NumberFormat::Format(coin, QLXDefine::FormatMoney).value_or(std::to_string(coin)));
            } else {
                // A coin row with no coin price gets the ad badge, in step with PlacesAtOnce,
                // which refuses it and so leads the tap to the video.
                Hide(_oxToggleCoin);
                Hide(_oxToggleGem);
                Show(_oxToggleFindout);
                Hide(_oxToggleShop);
                noFigure();
            }
            break;
        case PriceType::Gem:
            Hide(_oxToggleShop);
            Hide(_oxToggleFindout);
            Show(_oxToggleGem);
            figure(std::to_string(row.Gem));
            break;
        // Reached only without stock, the same case in which a tap asks to go to the shop.
        case PriceType::Gacha:
            Hide(_oxToggleStock);
            Hide(_oxToggleCoin);
            Hide(_oxToggleGem);
            Hide(_oxToggleFindout);
            Show(_oxToggleShop);
            noFigure();
            break;
        case PriceType::Findout:
            Hide(_oxToggleStock);
            Hide(_oxToggleCoin);
            Hide(_oxToggleGem);
            Show(_oxToggleFindout);
            Hide(_oxToggleShop);
            noFigure();
            break;
    }
}

// The gacha question is asked before the gesture state is looked at; the other rows wait for
// Ended, so a tap still in progress places nothing.
void UIHiveDecoItem::OnTapItem(host::GestureRecognizer& gesture) {
    if (!_info || !_info->Record) return;
    // Works on a copy, because the grid may set this entry up for another row while a video or a
    // placement is still running.
    const Info info = *_info;
    if (info.FilterResult != UIHiveFilterResult::Lock && info.Record->PriceType == PriceType::Gacha &&
        !HasStock(info)) {
        AskGoToShop();
        return;
    }
    if (gesture.State() != host::GestureRecognizerState::Ended) return;
    Act(info);
}

void UIHiveDecoItem::OnClickItem() {
    if (!_info || !_info->Record) return;
    const Info info = *_info;
    // This test has to come before Act, which has no gacha case: a gacha row without stock would
    // fall through there to the rewarded video. Locked rows are let through so that Act can
    // explain the lock.
    if (info.FilterResult != UIHiveFilterResult::Lock && info.Record->PriceType == PriceType::Gacha &&
        !HasStock(info)) {
        AskGoToShop();
        return;
    }
    Act(info);
}

// Expects a non-null Record and the gacha case already handled by the caller. The lock is tested
// first, so a locked row is never placed, even from stock.
void UIHiveDecoItem::Act(const Info& info) {
    if (info.FilterResult == UIHiveFilterResult::Lock) {
        ShowLockedMessage(info);
        return;
    }
    if (PlacesAtOnce(info)) {
        lastPlacement_ = HandleTapItem(info);
        return;
    }
    // Find-out rows and coin rows not sold for coins, without stock: free for a watched video.
    PlayerDatabase* db = PlayerDatabase::Instance();
    // A missing player database is treated like a missing video: the player gets the alert and
    // nothing is placed.
    if (!db || !db->Advertising().HasAdsRewardedVideo(AdsType::Free_Decor_Item, true)) {
        tarn::ui::UIManager::ShowAlertMessage(
            LingoLocalizationManager::GetString("txtAdsNotAvailable", LocalizationCategory::NONE),
            tarn::ui::AlertType::Normal);
        return;
    }
    // The video outlasts this call, so the callback holds a Ref instead of this, and its own copy
    // of the info.
    const host::Ref<UIHiveDecoItem> self(this);
    db->Advertising().WatchRewardedVideo(AdsType::Free_Decor_Item, [self, info](int) {
        // The reward is the player's even when the entry is gone; placing it needs the entry.
        PlayerDatabase* hub = PlayerDatabase::Instance();
        if (!hub) return;
        const std::string id = std::to_string(info.Record->Id);
        // The inventory comes first: if the item cannot be added, neither the ledger nor the room
        // is touched.
        if (!hub->Inventory().AddItem(id, 1, true, false)) {
            host::Debug::LogError("HandleTapItem: the video's decoration could not be added " + id);
            return;
        }
        if (UIHiveDecoItem* item = self.Get()) item->GrantFromVideo(info);
    });
}

void UIHiveDecoItem::GrantFromVideo(const Info& info) {
    // The ledger's stock was copied when editing began: the grant joins it, so the placement is taken
    // from stock and the apply neither charges for it nor takes it back.
    if (HiveEditRecording* recording = _editRecording.Get()) recording->AddGranted(info.Record->Id);
    // The captured count dates from before the reward; a row that had 0 is placed as one with 1 in
    // stock.
    Info granted = info;
    granted.InventoryCount += 1;
    lastPlacement_ = HandleTapItem(granted);
}

// The callback captures nothing of the entry, so the answer still works after the entry has been
// reused or destroyed. Cancelling leaves the edit view as it is.
void UIHiveDecoItem::AskGoToShop() const {
    tarn::ui::UIManager::ShowMessage(
        "", LingoLocalizationManager::GetString("txtGoToShopWarning", LocalizationCategory::SceneMenu),
        tarn::ui::UIMessageBox::MessageBoxType::OK_Cancel, [](tarn::ui::UIMessageBox::MessageBoxAction action) {
            if (action != tarn::ui::UIMessageBox::MessageBoxAction::Accept) return true;
            if (VelmoSceneManager* scenes = VelmoSceneManager::Instance())
                scenes->ChangeScene(QLXUtil::EnumName(QLXDefine::SceneName::scene_menu),
                                    LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                    UISceneMenu::Param(UISceneMenu::MenuTab::Shop, 0, false, 0, {}, false, false,
                                                       /*showGachaShop*/ true));
            return true;
        });
}

// Speaks only for themes unlocked by owning another room theme; with a different unlock type, or
// no theme record, the tap on a locked row shows nothing.
void UIHiveDecoItem::ShowLockedMessage(const Info& info) const {
    const ConfigDecoRecord* deco = ConfigManager::ConfigDeco().GetDecoById(info.Record->Id);
    const ConfigHiveThemeUnlockRecord* theme =
        deco ? ConfigManager::ConfigHiveThemeUnlock().GetThemeById(deco->ThemeId) : nullptr;
    if (!theme || theme->UnlockType != HiveThemeUnlockType::RoomTheme || theme->UnlockRequire.empty()) return;
    const std::vector<int>& required = theme->ListRoomThemeUnlockRequires();
    if (required.empty()) return;
    // Only the first requirement is named: for a list of 12 and 15 the message mentions theme 12.
    const std::string name =
        LingoLocalizationManager::GetString(std::to_string(required.front()), LocalizationCategory::ConfigRoomThemeName);
    tarn::ui::UIManager::ShowMessage(
        "", LingoLocalizationManager::GetString("txtUnlockThemeWarning", LocalizationCategory::SceneMenu, name),
        tarn::ui::UIMessageBox::MessageBoxType::OK);
}

void UIHiveDecoItem::OnPanUpdate(host::GestureRecognizer& gesture) {
    if (!_info || !_info->Record) return;
    const Info info = *_info;
    const PriceType type = info.Record->PriceType;
    // Gacha and find-out rows can be dragged only from stock; without it their tap leads to the
    // shop question or the video.
    if ((type == PriceType::Gacha || type == PriceType::Findout) && !HasStock(info)) return;
    if (info.FilterResult == UIHiveFilterResult::Lock) return;
    // Only the first update of a pan counts, so one pan drags out at most one decoration.
    if (gesture.State() != host::GestureRecognizerState::Began) return;
    // Upwards, at least half as much up as sideways; a sideways start scrolls the grid.
    if (!(gesture.DeltaY() > 0 && gesture.DeltaY() >= 0.5f * std::fabs(gesture.DeltaX()))) return;
    // With 10 sideways, a rise of 5 gets here and a rise of 4 does not. A pan refused at its start
    // is not tried again, as its later updates are no longer Began.
    const host::Vector3 world = FingerEventSystem::GetWorldPos(gesture.FocusPosition());
    lastPlacement_ = DragOut(info, world);
}

// The info is taken by value because the coroutine outlives the caller's copy.
host::Task<> UIHiveDecoItem::DragOut(Info info, host::Vector3 worldPoint) {
    const host::Ref<UIHiveDecoItem> self(this);
    const host::Ref<HiveManager> hive = _hiveManager;
    if (!hive) co_return;
    const int decoId = info.Record->Id;
    const bool group = IsGroupType(UIHiveDecoFilters::GetDecoType(decoId));
    // A dragged tile or wallpaper is represented by a group icon; unlike the tap, the drag does
    // not replace the room's group here.
    host::Ref<Deco> made = group ? co_await hive->CreateAGroupIcon(decoId, 0) : co_await hive->CreateADeco(decoId, 0);
    Deco* deco = made.Get();
    UIHiveDecoItem* item = self.Get();
    // After the wait, members are reached only through item, since this may have been destroyed.
    // With the entry gone the manager is null too, which makes TakeNewDeco destroy the orphaned
    // decoration.
    HiveEditManager* manager = item ? item->_editManager.Get() : nullptr;
    HiveDecoEdit* edit = TakeNewDeco(deco, manager, decoId);
    if (!item || !edit) co_return;
    deco->SetPosition(IsoWorld::WorldToIso({worldPoint.x, worldPoint.y}, 0));
    manager->SetCurrent(edit, std::nullopt, false);
    edit->StartMove();
    if (HiveEditToolKit* kit = manager->EditTool()) {
        kit->StartMove();
        // The group icon gets no validity mark here; only a single decoration shows its edit
        // status.
        if (!group) kit->SetValid(edit->EditStatus());
    }
    // Makes the new decoration the raycaster's drag selection, although the pan began on the list
    // entry.
    if (HiveFingerRaycaster* raycaster = item->_raycaster.Get())
        raycaster->SetDragSelection(deco->GetComponent<FingerEventObjectTrigger>());
    // Booked last, so a creation that failed or was discarded leaves the working stock unchanged.
    if (HiveEditRecording* recording = item->_editRecording.Get()) recording->AddToRoom(decoId);
    if (UIHiveListDeco* list = item->_uiListDecos.Get()) list->ShowScrollDeco();
}

host::Task<> UIHiveDecoItem::HandleTapItem(Info info) {
    if (!info.Record) {
        host::Debug::LogError("Record is null");
        co_return;
    }
    const int decoId = info.Record->Id;
    host::Debug::Log("HandleTapItem " + std::to_string(decoId));
    host::Debug::Log("HandleTapItem " + DecoTypeName(decoId) + " " + std::to_string(decoId));
    // The Refs are copied into the coroutine before the first wait, so later steps need not read
    // members of an entry that may be gone.
    const host::Ref<UIHiveDecoItem> self(this);
    const host::Ref<HiveManager> hive = _hiveManager;
    const host::Ref<HiveEditManager> manager = _editManager;
    const host::Ref<HiveEditRecording> recording = _editRecording;
    const host::Ref<UIHiveListDeco> list = _uiListDecos;
    if (!hive || !manager || !manager->CurrentRoom()) {
        host::Debug::LogWarning("HandleTapItem: no room is being edited");
        co_return;
    }

    if (IsGroupType(UIHiveDecoFilters::GetDecoType(decoId))) {
        // The group id is the deco id and a zero joined by an underscore: 2201001 becomes
        // "2201001_0".
        const std::string groupId = std::to_string(decoId) + "_0";
        const HiveGroupReplacement swap = co_await hive->CreateAndApplyAGroup(manager->CurrentRoom(), groupId);
        // No replaced id means the swap did not take place, so the ledger and the selection stay
        // as they were.
        if (!swap.ReplacedId || swap.ReplacedId->empty()) co_return;
        // The old group's id has the same two parts: "2201001_0" splits into 2201001 and 0, and
        // the first is returned to stock. An id of another shape is not booked.
        if (const std::vector<int> parts = tarn::utils::OxUtils::ParseStringToListInt(*swap.ReplacedId, '_');
            parts.size() == 2 && recording)
            recording->RemoveFromRoom(parts.front());
        // What stood on the old group and found no place on the new one is back in stock too.
        if (recording)
            for (const HiveDecoInfo& removed : swap.Removed) recording->RemoveFromRoom(removed.Id);
        // Checked again because the manager may have gone during the wait. The entry itself is not
        // needed on this road, so a group swap is completed even if the entry has disappeared.
        if (manager) manager->SetCurrent(nullptr, groupId, false);
        if (recording) recording->AddToRoom(decoId);
        if (list) list->ShowScrollDeco();
        co_return;
    }

    host::Ref<Deco> made = co_await hive->CreateADeco(decoId, 0);
    Deco* deco = made.Get();
    UIHiveDecoItem* item = self.Get();
    // Passing no manager when the entry is gone lets TakeNewDeco remove the decoration, which
    // would otherwise stay in the room unselected and unbooked.
    HiveDecoEdit* edit = TakeNewDeco(deco, item ? manager.Get() : nullptr, decoId);
    if (!item || !edit) co_return;
    // The position depends on whether the created object hangs on a wall, so it can be worked out
    // only after the wait.
    deco->SetPosition(item->GetPositionForNewDeco(deco->IsWallHang) + item->_decoShowPosOffset);
    manager->SetCurrent(edit, std::nullopt, false);
    edit->StartMove();
    if (HiveEditToolKit* kit = manager->EditTool()) {
        kit->Show();
        // Set after the position, so that the status shown belongs to the place where the
        // decoration now stands.
        kit->SetValid(edit->EditStatus());
    }
    if (recording) recording->AddToRoom(decoId);
    if (list) list->ShowScrollDeco();
    if (const auto decoInfo = deco->ParseInfo<HiveDecoInfo>()) host::Debug::Log("HandleTapItem " + InfoText(*decoInfo));
}

// Gives the bare starting point; HandleTapItem adds the configured offset. A drag does not use it
// and starts under the finger.
host::Vector3 UIHiveDecoItem::GetPositionForNewDeco(bool isWallHang) const {
    if (isWallHang) {
        const HiveEditManager* manager = _editManager.Get();
        const DecoRoot* room = manager ? manager->CurrentRoom() : nullptr;
        const host::Vector3 at = room ? room->Position() : host::Vector3{};
        // For a room at (100, 20) this gives (129, 27, 10).
        return {at.x + 30 - 1, at.y + 7, 10};
    }
    // The camera's position stands for the middle of the screen; its x and y are converted to iso
    // coordinates and its depth is dropped.
    const host::Camera* camera = host::Camera::main();
    const host::Vector3 centre = camera ? camera->transform()->position() : host::Vector3{};
    return IsoWorld::WorldToIso({centre.x, centre.y}, 0);
}

void UIHiveDecoItem::SetIcon(UIIcon* icon) { _icon = icon; }
UIIcon* UIHiveDecoItem::Icon() const { return _icon.Get(); }
host::Text* UIHiveDecoItem::PriceText() const { return _txtPrice.Get(); }

}  // namespace velmo
