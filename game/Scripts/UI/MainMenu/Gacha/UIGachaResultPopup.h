#pragma once
// UIGachaResultPopup: the popup "GachaResult" a box card opens after a draw. A single draw flips its
// card at once; a ten-draw turns its cards over one by one (a tap for the next, from one second after
// each; skip for all) and ends on the grid of ten, highest stars first. The bars offer the same box again.
//
//   auto param = std::make_shared<UIGachaResultPopup::Param>();
//   param->BoxGacha = box; param->GachaRecord = *box->Record(); param->ItemInfo = *card; param->Amount = 1;
//   UIManager::ShowPopup("GachaResult", param);
//
// The cards are already in the inventory when it opens (the draw grants them): the popup grants nothing.
// A re-roll asks the box card, which charges, draws, grants and passes the new cards back here; it is
// refused (with a line) once the box card is gone or shows another box. The back key is off while the
// popup is up, and back on when it hides or is destroyed.

#include <memory>
#include <optional>
#include <vector>

#include "game/Scripts/Configs/Gacha/ConfigDecoGachaRecord.h"
#include "game/Scripts/Configs/Gacha/ConfigGachaRecord.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListSubItem.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace velmo {

class BottomMenuUI;
class UIGachaListItem;
class UIIcon;
class UIMainMenuGachaItem;

class UIGachaResultPopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "GachaResultPopup";
    // How long the bars, or the counter and the tap, stay away while a card turns over.
    static constexpr float kHideSeconds = 1.0f;

    struct Param : tarn::ui::UIParam {
        host::Ref<UIMainMenuGachaItem> BoxGacha;  // the card that drew; its draws serve the re-roll buttons
        std::optional<ConfigGachaRecord> GachaRecord;
        std::optional<ConfigDecoGachaRecord> ItemInfo;  // the card of a single draw
        std::vector<ConfigDecoGachaRecord> LstItemInfos;  // the ten cards of a ten-draw, in roll order
        int Amount = 0;  // 1 or 10
        bool IsFree = false;
        bool IsUsingTicket = false;
        int Price = 0;
        // Per card shown (the single one, or the ten in order): its decoration was held before the draw.
        std::vector<bool> HeldBefore;
    };

    // Scene data.
    struct Parts {
        host::Ref<host::GameObject> objTopBar, objBottom, objBtnSkip;
        host::Ref<host::Text> glyNumOpened, glyGuaranteed, glyContinue, glyPriceOnce, glyPriceTen;
        host::Ref<UIGachaListSubItem> templateItemDrawOnce;
        host::Ref<UIGachaListItem> templateItemDrawTen;
        host::Ref<host::GameObject> objCoinField, objTicketField;
        host::Ref<host::Button> overlayTap;
        host::Ref<UIIcon> imgPriceOnce, imgPriceTen;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }

    static host::GameObject* BuildTemplate();

    void OnShowing() override;
    void OnHiding() override;

    // The buttons.
    void OnOverlayClick();
    void OnSkipClick();
    void OnDrawOnceClick();
    void OnDrawTenClick();
    void GoToMainWorld();

    // What the popup shows, for its tests.
    const std::vector<std::shared_ptr<UIGachaListSubItem::Info>>& ItemInfos() const { return _lstItemInfos; }
    int NumOfDraw() const { return _numOfDraw; }
    bool CanSkip() const { return _canSkip; }
    int PriceOnce() const { return _priceOnce; }
    int PriceTen() const { return _priceTen; }

protected:
    void OnDestroy() override;

private:
    using InfoPtr = std::shared_ptr<UIGachaListSubItem::Info>;

    // The box card that drew, while it still shows the box of this result; none (with a line) otherwise.
    UIMainMenuGachaItem* Box() const;
    InfoPtr MakeInfo(const ConfigDecoGachaRecord& record, bool heldBefore) const;
    void FillTen(const Param& param);
    void RefreshGuaranteed();
    void SetupButton();
    void SetPrice(UIIcon* icon, host::Text* label, int itemType, float width, int price);
    void ShowItemDrawOnce(const InfoPtr& info);
    void ShowItemEachDraw();
    void ShowTenDrawOnly();
    // The single card set up and turning over from its back.
    void FlipSingle(const InfoPtr& info);
    // At most one of the two timed routines runs; a call while one runs is ignored.
    void HideUI();
    void HideUIEachDraw();
    void StartTimedUI(host::Routine (UIGachaResultPopup::*routine)());
    host::Routine HideBars();
    host::Routine HideCounter();
    void SetOverlay(bool shown, bool reacting);
    static void SetBackKey(bool enabled);

    Parts parts_;
    std::vector<InfoPtr> _lstItemInfos;
    std::optional<ConfigGachaRecord> _gachaRecord;
    host::Ref<UIMainMenuGachaItem> _boxGacha;
    bool _isInit = false;
    host::Ref<BottomMenuUI> _bottomMenuUI;
    bool _isActive = false;
    int _numOfDraw = 1;
    int _priceOnce = 0, _priceTen = 0;
    bool _isUsingTicket = false;
    bool _canSkip = false;
};

}  // namespace velmo
