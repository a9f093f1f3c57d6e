#pragma once
// UITimedOfferPopup: the common part of the timed offer popups, each selling one special real-money pack
// for 24 hours. Every showing fills the popup again: the pack row (the popup's own choice), its discount,
// the amounts it shows with their icons, and the time left of its window: the UTC seconds some other screen
// wrote under the window's key, plus a day. The buy button starts the channel's pay flow and closes the
// popup; the grant follows the pay result in the purchases ledger.
//
//   class UIReturnPopup : public UITimedOfferPopup { ... ChooseRecord, WindowKey ... };
//
// Without a row nothing is filled and the buy button does nothing. A window that is empty, not a number
// (one error line) or over runs no countdown. The countdown runs on game time, shows the whole hours left
// ("23h0m0s"), ends once it has shown 0, and stops when the popup hides; each showing starts a new one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/Configs/Shop/ConfigShopRecord.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/assets/Sprite.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/ui/Image.h"
#include "host/math/Color.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class UITimedOfferPopup : public tarn::ui::UIPopup {
public:
    static constexpr std::int64_t kWindowSeconds = 86400;

    // One amount the popup shows: the reward kind it takes its count from, the icon to show beside it and
    // the count's format ("{0}").
    struct Amount {
        ItemType type = ItemType::None;
        std::string iconId;
        ItemType iconType = ItemType::Shop;
        std::string format = "{0}";
        host::GameObject* slot = nullptr;  // shown exactly while the pack has that kind
        UIIcon* icon = nullptr;
        host::Text* text = nullptr;

        static Amount Of(ItemType type, std::string iconId, ItemType iconType = ItemType::Shop,
                         std::string format = "{0}") {
            Amount a;
            a.type = type;
            a.iconId = std::move(iconId);
            a.iconType = iconType;
            a.format = std::move(format);
            return a;
        }
    };
    // A look of the popup's backdrop band (the hint and up-sale popups change it by pack).
    struct Look {
        host::Ref<host::Sprite> sprite;
        host::Color tint = host::Color::white();
    };

    // The template of a popup of that name: its title (the localised key, category Shop), discount badge,
    // timer, the amounts in a grid of three to a row (two rows fit), and buy and close buttons, for the
    // portrait window. `add` puts the popup's own component on the root.
    static host::GameObject* BuildTemplate(std::string_view name, std::string_view titleKey, std::vector<Amount> amounts,
                                           UITimedOfferPopup* (*add)(host::GameObject& root));

    // Template data.
    void BindCommon(host::Text* discount, host::Text* timer, host::Text* title);
    void BindBuy(host::Text* price, host::Image* backdrop);
    void AddAmount(const Amount& amount);

    // Fills the popup (see above); runs at every showing.
    void Setup();
    // The buy button: with a row, the pay flow for its product, then the popup closes.
    void OnBuyClick();

    void OnShowing() override;
    void OnHiding() override;

    // The countdown's text of that many seconds: the whole hours, the minutes and the seconds.
    static std::string FormatCountdown(std::int64_t seconds);

    const std::optional<ConfigShopRecord>& Record() const { return _record; }
    host::Text* TxtDiscount() const { return txtDiscount_.Get(); }
    host::Text* TxtTimer() const { return txtTimer_.Get(); }
    host::Text* TxtTitle() const { return txtTitle_.Get(); }
    host::Text* TxtPrice() const { return txtPrice_.Get(); }
    host::Image* Backdrop() const { return imgBackdrop_.Get(); }
    bool CountdownRunning() const { return static_cast<bool>(countdown_); }
    // The text of the amount of that kind, none while its slot is hidden.
    std::optional<std::string> AmountText(ItemType type) const;
    // The icon of the amount of that kind.
    UIIcon* AmountIcon(ItemType type) const;

protected:
    // Step 1: the pack the popup offers now; none leaves it unfilled.
    virtual std::optional<ConfigShopRecord> ChooseRecord() = 0;
    virtual std::string WindowKey() const = 0;
    virtual std::string DiscountFormat() const { return "{0}% \nOFF"; }
    // The items the amounts are read from.
    virtual QLXItemList RewardsOf(const ConfigShopRecord& record) const;
    // After the amounts, before the timer: what a popup fills of its own.
    virtual void OnFilled(const ConfigShopRecord&) {}
    void SetTitle(const std::string& text);
    void SetBackdrop(const Look& look);
    // The price on the buy button.
    virtual void ShowPrice(const ConfigShopRecord& record);
    // The close button.
    virtual void OnCloseButton() { OnCloseClick(); }

private:
    struct Shown {
        Amount spec;
        host::Ref<host::GameObject> slot;
        host::Ref<UIIcon> icon;
        host::Ref<host::Text> text;
    };
    void StartCountdown();
    void StopCountdown();
    host::Routine Countdown(std::int64_t seconds);

    host::Ref<host::Text> txtDiscount_, txtTimer_, txtTitle_, txtPrice_;
    host::Ref<host::Image> imgBackdrop_;
    std::string timerDefault_;
    std::vector<Shown> amounts_;
    std::optional<ConfigShopRecord> _record;
    host::RoutineHandle countdown_;
    bool countdownEnded_ = false;  // a countdown of 0 ends inside its start
};

}  // namespace velmo
