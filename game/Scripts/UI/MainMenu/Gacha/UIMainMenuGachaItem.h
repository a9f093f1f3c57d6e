#pragma once
// UIMainMenuGachaItem: one gacha box on the shop's gacha tab. It shows the box's prices for one and for
// ten draws in the currency they will take, the draws left to the guaranteed three-star card, and on the
// all-in-one box the free draw with its ad-paid draw and countdown. Its buttons draw (GachaSystem) and
// open the result popup "GachaResult", or the buy-more popup "Shop" when the player is short.
//
//   card->Setup(*ConfigManager::ConfigGacha().GetById(2));
//   if (!card->DrawTen()) { /* short: the buy-more popup opened, or the box cannot be drawn */ }
//
// The currency of a draw is decided from the balance at the press; the price labels follow the ticket
// balance one second late. A box it cannot charge (an event box, a currency other than coins or gems for
// the all-in-one box, a price of 0 or less, a pool without cards) logs a line and draws nothing.
//
// Two templates: the all-in-one card and the themed card (RegisterTemplates).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Configs/Gacha/ConfigDecoGachaRecord.h"
#include "game/Scripts/Configs/Gacha/ConfigGachaRecord.h"
#include "game/Scripts/Configs/Gacha/GachaType.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuColor.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"

namespace host {
class Button;
class Image;
class RectTransform;
class Templates;
class Text;
}  // namespace host

namespace velmo {

class PlayerDatabase;
class UIIcon;
class UIMainMenuShopView;
class UIShopDlg;

class UIMainMenuGachaItem : public host::Behaviour {
public:
    using Cards = std::vector<const ConfigDecoGachaRecord*>;

    static constexpr const char* kAllInOneTemplate = "GachaAllInOneItem";
    static constexpr const char* kThemeTemplate = "GachaThemeItem";
    // The widths of the price icons: a ticket, and the gem of a themed box.
    static constexpr float kTicketIconWidth = 25;
    static constexpr float kGemIconWidth = 35;
    // The all-in-one box's gem and coin icons.
    static constexpr float kAllInOneIconWidth = 30;
    // The delay of the refreshes that follow a change of the pity counter or of the ticket balance.
    static constexpr double kRefreshDelay = 1.0;

    // Scene data; any may be none. The currency icons show their currency through UIIcon.
    struct Widgets {
        host::RectTransform* contentTransform = nullptr;
        host::Text* glyTitleGachaType = nullptr;
        host::Text* glyTitle = nullptr;  // themed boxes; a card with a title logs its theme name
        host::Text* glyPriceOnce = nullptr;
        host::Text* glyPriceTen = nullptr;
        host::Text* glyGuaranteed = nullptr;
        host::Text* glyTimeToFree = nullptr;
        host::Text* glybtnFree = nullptr;
        UIIcon* imgIcon = nullptr;
        host::Image* imgBG = nullptr;
        UIIcon* imgPriceOnce = nullptr;
        UIIcon* imgPriceTen = nullptr;
        host::GameObject* objImgAds = nullptr;
        host::GameObject* objTextFree = nullptr;
        host::GameObject* objTimeToFree = nullptr;  // optional
        host::GameObject* objTitleGachaType = nullptr;
        host::Button* btnFree = nullptr;
    };
    void Bind(const Widgets& widgets);
    const Widgets& widgets() const { return w_; }

    // Both card templates, under kAllInOneTemplate and kThemeTemplate.
    static void RegisterTemplates(host::Templates& templates);

    // Optional links: the shop view and the buy-more popup the card sits in, refreshed after an ad draw.
    void SetController(UIMainMenuShopView* view);
    void SetControllerDlg(UIShopDlg* dlg);

    host::Ref<host::Sprite> _iconbtnGreen, _iconbtnBrown;  // the free button available, and used
    std::vector<UIMainMenuColor> _mainColors;
    host::Color _btnFreeEnableColor{1, 1, 1, 1};
    host::Color _btnFreeDisableColor{0.55f, 0.44f, 0.35f, 1};

    // Fills the card for the box; none hides it.
    void Setup(const ConfigGachaRecord* record);

    void OnButtonGachaOnceClick();
    void OnButtonGachaTenClick();
    void OnButtonFreeClick();
    void OnButtonInfoClick();
    // What tickets are, in the scene's tooltip bubble.
    void OnInfoTicketClick();

    // A paid draw: true when cards were drawn and the result popup opened; false when the buy-more popup
    // opened instead or the box cannot be drawn.
    bool DrawOnce();
    bool DrawTen();

    // The draws behind the buttons; none or empty when refused.
    const ConfigDecoGachaRecord* GetItemDrawOnceFree();
    const ConfigDecoGachaRecord* GetItemDrawOnce(bool isUsingTicket, int price);
    Cards GetItemDrawTen(bool isUsingTicket, int price);
    // Open "GachaResult" with what was drawn.
    void ShowItemOnGacha(bool isUsingTicket, int price, int amount, const ConfigDecoGachaRecord& card);
    void ShowItemListOnGacha(bool isUsingTicket, int price, int amount, const Cards& cards);

    // The star shares of a pool: per star the sum of its rates (three-star rates at half for the all-in-one
    // box) over the sum of all three; all 0, with a line, for a pool whose rates sum to nothing.
    static std::map<int, float> CalculateRate(const Cards& records, GachaType type);
    const UIMainMenuColor* GetMainColor(MainColorType type) const;
    // "8h 0m": whole hours, then the minutes left over.
    static std::string FormatCountdown(std::int64_t seconds);

    // The player data's events.
    void ChangeGuaranteed(const std::string& id, int num);
    void ChangeDrawPrice(int oldValue, int newValue);
    void OnPacingCountdown(std::int64_t pacingCountdown);

    const std::optional<ConfigGachaRecord>& Record() const { return _record; }
    GachaType Type() const { return _type; }
    const Cards& Pool() const { return _decoRecords; }
    const Cards& StarPool(int star) const;
    float Share(int star) const;
    bool IsShowTicketOnce() const { return _isShowTicketOnce; }
    bool IsShowTicketTen() const { return _isShowTicketTen; }
    // The card can be drawn: a known kind with cards whose rates sum above 0.
    bool IsDrawable() const { return drawable_; }
    // The analytics id of gacha_roll: the theme's name on a card with a title, else the box kind's name.
    std::string AnalyticsId() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Charge {
        int price = 0;
        bool isUsingTicket = false;
    };
    // The price and currency of a paid draw of that many cards, decided from the balance now; none when
    // the player is short (the buy-more popup opens) or the box cannot be charged.
    std::optional<Charge> ChooseCharge(int amount);
    bool Draw(int amount);
    void ShowGuaranteed();
    void ShowTicketPrices(int tickets);
    void ShowFreeState();
    void SetPrice(UIIcon* icon, host::Text* label, ItemType currency, float iconWidth, int price);
    void LogRoll(std::string_view type) const;
    std::vector<bool> HeldBefore(const Cards& cards) const;
    // Runs the action after the refresh delay while the card still shows the box it shows now.
    void AfterDelay(void (UIMainMenuGachaItem::*action)());
    void RefreshTicketPricesLater(int tickets);
    void Subscribe();
    void Unsubscribe();

    Widgets w_;
    host::Ref<UIMainMenuShopView> _controller;
    host::Ref<UIShopDlg> _controlerDlg;
    std::optional<ConfigGachaRecord> _record;
    Cards _decoRecords, _decoRecordsOneStar, _decoRecordsTwoStar, _decoRecordsThreeStar;
    GachaType _type = GachaType::AllInOne;
    std::map<int, float> _rateDictionary;
    bool _isShowTicketOnce = false, _isShowTicketTen = false;
    bool drawable_ = false;

    host::Ref<PlayerDatabase> hub_;  // the hub subscribed to
    host::SubscriptionId guaranteedSub_ = 0, ticketSub_ = 0, pacingSub_ = 0;
};

}  // namespace velmo
