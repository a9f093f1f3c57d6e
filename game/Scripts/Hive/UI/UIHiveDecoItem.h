#pragma once
// UIHiveDecoItem: one decoration entry of the catalogue: the decoration's icon, its new badge (NoticeDeco
// on the same object) and one price badge: the stock ("x3") when the edit ledger holds some, else by the
// row's price type the coin price ("1,200"), the ad badge (find-out rows and coin rows not sold for coins),
// the gem price ("50") or the shop badge (gacha rows).
//
//   item->Setup(info);                 // the grid's provider; std::nullopt hides the entry
//   co_await item->HandleTapItem(info);  // a new decoration selected in the room, booked in the ledger
//
// A tap or click puts a decoration into the room being edited: at once when it is in stock or sold for
// coins or gems; for a rewarded video when it is ad-priced (the video's reward is one more in the
// inventory and in the working stock, so the placement costs nothing); a gacha row without stock asks to go
// to the shop. A pan that begins upwards drags a new decoration out of the list onto the room. Floor tiles
// and wallpapers (types 220 and 230) replace the room's group of their type instead.
//
// The entry is reused by the grid for other rows: every set-up sets every badge its case uses. Placing
// spans frames (atlases load); every step checks its Refs after each wait.

#include <optional>

#include "game/Scripts/Hive/UI/UIHiveFilterResult.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/input/GestureRecognizer.h"
#include "host/math/Vector3.h"

namespace host {
class Text;
}
namespace tarn::utils {
class OxToggle;
}

namespace velmo {

class Deco;
class HiveEditManager;
class HiveEditRecording;
class HiveFingerRaycaster;
class HiveManager;
class UIHiveListDeco;
class UIIcon;
struct ConfigHiveShopRecord;

class UIHiveDecoItem : public host::Behaviour {
public:
    // One listed row of the hive shop.
    struct Info {
        const ConfigHiveShopRecord* Record = nullptr;  // a row of ConfigHiveShop (which outlives the list)
        int InventoryCount = 0;                        // the edit ledger's working stock of the deco id
        UIHiveFilterResult FilterResult = UIHiveFilterResult::Enable;
        bool IsNew = false;                            // the deco carried the new flag when listed
    };

    // The badges and the figure, as scene data.
    struct Badges {
        tarn::utils::OxToggle* stock = nullptr;
        tarn::utils::OxToggle* coin = nullptr;
        tarn::utils::OxToggle* gem = nullptr;
        tarn::utils::OxToggle* shop = nullptr;
        tarn::utils::OxToggle* findout = nullptr;
        host::Text* price = nullptr;
        tarn::utils::OxToggle* lock = nullptr;
        tarn::utils::OxToggle* unlock = nullptr;
    };
    // What placing works with, as scene data.
    struct Scene {
        HiveEditRecording* editRecording = nullptr;
        HiveFingerRaycaster* raycaster = nullptr;
        HiveManager* hiveManager = nullptr;
        HiveEditManager* editManager = nullptr;
        UIHiveListDeco* listDecos = nullptr;
    };

    // The deco types placed as a whole group: floor tiles and the wallpaper.
    static constexpr int kTileType = 220;
    static constexpr int kWallpaperType = 230;

    // ---- scene data ----
    void SetScene(const Scene& scene);
    void SetIcon(UIIcon* icon);
    void SetBadges(const Badges& badges);
    // Added to the iso position of a decoration placed by tap.
    void SetShowPosOffset(host::Vector3 offset) { _decoShowPosOffset = offset; }

    const std::optional<Info>& GetInfo() const { return _info; }
    UIIcon* Icon() const;
    host::Text* PriceText() const;

    // Shows the entry (none hides it).
    void Setup(const std::optional<Info>& info);
    // The badges and the figure from the entry's info.
    void SetupPriceField();

    // The entry's tap gesture: a gacha row without stock asks at once; anything else acts on the tap's end.
    void OnTapItem(host::GestureRecognizer& gesture);
    // The entry's button: as a completed tap.
    void OnClickItem();
    // The entry's pan: the update in which a mostly upward pan begins drags a new decoration out.
    void OnPanUpdate(host::GestureRecognizer& gesture);

    // Puts the row's decoration (or group) into the room being edited; completes once it is placed.
    host::Task<> HandleTapItem(Info info);
    // Where a decoration placed by tap starts: a wall-hung one at the edited room's position plus
    // (29, 7) at height 10; any other under the middle of the screen, at height 0.
    host::Vector3 GetPositionForNewDeco(bool isWallHang) const;

    // The last placement started by a tap, click, video or drag (tests wait on it).
    host::Task<> LastPlacement() const { return lastPlacement_; }

private:
    // The tap's and click's road once the gesture allows it.
    void Act(const Info& info);
    host::Task<> DragOut(Info info, host::Vector3 worldPoint);
    // The video's reward: one more in the inventory and the working stock, then placed.
    void GrantFromVideo(const Info& info);
    void AskGoToShop() const;
    void ShowLockedMessage(const Info& info) const;

    host::Ref<HiveEditRecording> _editRecording;
    host::Ref<HiveFingerRaycaster> _raycaster;
    host::Ref<HiveManager> _hiveManager;
    host::Ref<HiveEditManager> _editManager;
    host::Ref<UIHiveListDeco> _uiListDecos;
    host::Ref<UIIcon> _icon;
    host::Ref<tarn::utils::OxToggle> _oxToggleStock;
    host::Ref<tarn::utils::OxToggle> _oxToggleCoin;
    host::Ref<tarn::utils::OxToggle> _oxToggleGem;
    host::Ref<tarn::utils::OxToggle> _oxToggleShop;
    host::Ref<tarn::utils::OxToggle> _oxToggleFindout;
    host::Ref<host::Text> _txtPrice;
    host::Ref<tarn::utils::OxToggle> _oxToggleLock;
    host::Ref<tarn::utils::OxToggle> _oxToggleUnlock;
    host::Vector3 _decoShowPosOffset;
    std::optional<Info> _info;
    host::Task<> lastPlacement_;
};

}  // namespace velmo
