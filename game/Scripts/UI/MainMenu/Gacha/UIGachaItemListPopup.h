#pragma once
// UIGachaItemListPopup: the popup "GachaItemList", every card a box can give, highest stars first, in rows
// of cards with an owned tag on those the player holds, and the box's star shares above them. Opened by
// the box card's info button.
//
//   auto param = std::make_shared<UIGachaItemListPopup::Param>();
//   param->LstItemInfos = {"1011001", "1021001"};
//   param->rateOneStar = 0.7f; param->rateTwoStar = 0.25f; param->rateThreeStar = 0.05f;
//   UIManager::ShowPopup("GachaItemList", param);
//
// Ids that are not numbers, unknown cards and cards of no rate or no stars are left out.

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/Gacha/GachaType.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListSubItem.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class LoopListItem;
class LoopListView;
class Templates;
class Text;
}  // namespace host

namespace velmo {

class UIGachaItemListPopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "GachaItemListPopup";
    static constexpr const char* kRowTemplateName = "GachaItemListRow";
    static constexpr int kCardsPerRow = 4;

    struct Param : tarn::ui::UIParam {
        std::vector<std::string> LstItemInfos;  // the pool's card ids as decimal texts, in pool order
        GachaType Type = GachaType::AllInOne;
        float rateOneStar = 0, rateTwoStar = 0, rateThreeStar = 0;  // fractions of 1
    };

    // Scene data.
    struct Parts {
        host::Ref<host::LoopListView> scrollItems;
        host::Ref<host::Text> glyRateOneStar, glyRateTwoStar, glyRateThreeStar;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }

    // The popup and its row, under kTemplateName and kRowTemplateName.
    static void RegisterTemplates(host::Templates& templates);
    static host::GameObject* BuildTemplate();
    static host::GameObject* BuildRow();

    void OnShowing() override;

    // The share as the popup writes it: a fraction of 1 as a percentage with two decimals ("5.00%").
    static std::string FormatShare(float fraction);
    // How many rows `count` cards fill, `perRow` to a row.
    static int RowsFor(int count, int perRow);

    const std::vector<std::shared_ptr<UIGachaListSubItem::Info>>& ItemInfos() const { return _lstItemInfos; }

private:
    void Init();
    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);

    Parts parts_;
    std::vector<std::shared_ptr<UIGachaListSubItem::Info>> _lstItemInfos;
    bool _isInit = false;
    float _rateOneStar = 0, _rateTwoStar = 0, _rateThreeStar = 0;
};

}  // namespace velmo
