#pragma once
// UIMainMenuPackageItem: one card of the shop's Pack tab: a real-money pack's name, picture, rewards, whether
// it was bought ("0/1" or "1/1") and its price on the buy button, which starts the channel's pay flow.
//
//   card->Setup(ConfigManager::ConfigShop().GetByPackType(PackageType::BeingerPack));
//
// Cards are reused by the list, so every set-up shows exactly its own row: the reward slots it does not
// fill are hidden, and a pack with more rewards than its row has slots shows no reward texts (one log
// line). A card without a row hides itself and shows the need-internet text. A pack sells once: bought,
// its button is dead.

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Configs/Shop/ConfigShopRecord.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace host {
class Templates;
}  // namespace host

namespace velmo {

class UIMainMenuPackageItem : public host::Behaviour {
public:
    static constexpr const char* kTemplateName = "ShopPackCard";
    // The picture's size on the card.
    static constexpr float kPictureSize = 220;

    // One row of rewards: its object, and its icons and texts slot by slot.
    struct RewardRow {
        host::GameObject* container = nullptr;
        std::vector<UIIcon*> icons;
        std::vector<host::Text*> texts;
    };
    // Scene data: the widgets of one card (any may be none).
    struct Widgets {
        host::GameObject* card = nullptr;
        host::Text* txtTitle = nullptr;
        host::Text* txtPurchaseCount = nullptr;
        host::Text* txtPrice = nullptr;
        UIIcon* imgIcon = nullptr;
        host::Image* imgLight = nullptr;
        host::Image* imgBG = nullptr;
        host::Button* btnPurchase = nullptr;
        RewardRow reward;
        RewardRow rewardLimited;
        host::GameObject* txtNeedInternet = nullptr;
        host::GameObject* description = nullptr;
    };
    // A background by pack kind: its sprite and tint.
    struct Look {
        host::Ref<host::Sprite> sprite;
        host::Color tint = host::Color::white();
    };

    // Registers the card's template (a list item of 492 x 268) under kTemplateName.
    static void RegisterTemplate(host::Templates& templates);

    void Bind(const Widgets& widgets);
    Look _bgBeginer, _bgLimit, _bgNovice;
    host::Ref<host::Sprite> _sLightWhile;

    // Fills the card from the row; none hides it (see above).
    void Setup(const ConfigShopRecord* record);
    // The buy button: the channel's pay flow for the row's product.
    void OnBuyClick();

    // The price the channel charges for the row's product, as the buy button shows it: "$" and the whole
    // amount (the product list's, or the row's price raised to the next whole number).
    static std::string PriceText(const ConfigShopRecord& record);

    const std::optional<ConfigShopRecord>& Record() const { return _record; }
    host::GameObject* Card() const { return card_.Get(); }
    host::Text* TxtTitle() const { return txtTitle_.Get(); }
    host::Text* TxtPurchaseCount() const { return txtPurchaseCount_.Get(); }
    host::Text* TxtPrice() const { return txtPrice_.Get(); }
    host::Button* BtnPurchase() const { return btnPurchase_.Get(); }
    UIIcon* Picture() const { return imgIcon_.Get(); }
    host::Image* Background() const { return imgBG_.Get(); }
    host::GameObject* NeedInternet() const { return txtNeedInternet_.Get(); }
    host::GameObject* Description() const { return description_.Get(); }
    // The shown reward texts of the ordinary row (limited: the limited row), in slot order.
    std::vector<std::string> ShownRewardTexts(bool limited) const;
    bool RowShown(bool limited) const;

private:
    struct Row {
        host::Ref<host::GameObject> container;
        std::vector<host::Ref<UIIcon>> icons;
        std::vector<host::Ref<host::Text>> texts;
    };
    static Row Take(const RewardRow& row);
    // Shows the rewards in the row, hiding its unused slots; false, hiding every slot, when they do not fit.
    bool FillRow(Row& row, const QLXItemList& rewards, bool limited);
    void ShowRow(Row& row, bool shown);
    void SetBackground(PackageType type);

    host::Ref<host::GameObject> card_, txtNeedInternet_, description_;
    host::Ref<host::Text> txtTitle_, txtPurchaseCount_, txtPrice_;
    host::Ref<UIIcon> imgIcon_;
    host::Ref<host::Image> imgLight_, imgBG_;
    host::Ref<host::Button> btnPurchase_;
    Row reward_, rewardLimited_;
    std::optional<ConfigShopRecord> _record;
};

}  // namespace velmo
