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
// refused (with a line) once the box card is gone or shows another box. The reveal, the skip and the back
// key work as in every gacha result (GachaRevealPopup).

#include <memory>
#include <optional>
#include <vector>

#include "game/Scripts/Configs/Gacha/ConfigDecoGachaRecord.h"
#include "game/Scripts/Configs/Gacha/ConfigGachaRecord.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListSubItem.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaRevealPopup.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace velmo {

class UIGachaListItem;
class UIIcon;
class UIMainMenuGachaItem;

class UIGachaResultPopup : public GachaRevealPopup {
public:
    static constexpr const char* kTemplateName = "GachaResultPopup";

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

    // Scene data, beside the reveal's.
    struct Parts : Reveal {
        host::Ref<host::Text> glyGuaranteed, glyPriceOnce, glyPriceTen;
        host::Ref<UIGachaListSubItem> templateItemDrawOnce;
        host::Ref<UIGachaListItem> templateItemDrawTen;
        host::Ref<host::GameObject> objCoinField, objTicketField;
        host::Ref<UIIcon> imgPriceOnce, imgPriceTen;
    };
    void SetParts(Parts parts);
    const Parts& parts() const { return parts_; }

    static host::GameObject* BuildTemplate();

    void OnShowing() override;

    // The re-roll buttons.
    void OnDrawOnceClick();
    void OnDrawTenClick();

    // What the popup shows, for its tests.
    const std::vector<std::shared_ptr<UIGachaListSubItem::Info>>& ItemInfos() const { return _lstItemInfos; }
    int PriceOnce() const { return _priceOnce; }
    int PriceTen() const { return _priceTen; }

protected:
    int RevealCount() const override { return static_cast<int>(_lstItemInfos.size()); }
    void SetupSingle(int index) override;
    void ShowTenDrawOnly() override;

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

    Parts parts_;
    std::vector<InfoPtr> _lstItemInfos;
    std::optional<ConfigGachaRecord> _gachaRecord;
    host::Ref<UIMainMenuGachaItem> _boxGacha;
    int _priceOnce = 0, _priceTen = 0;
    bool _isUsingTicket = false;
};

}  // namespace velmo
