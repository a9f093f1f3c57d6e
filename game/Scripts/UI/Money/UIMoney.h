#pragma once
// UIMoney: the row of currency counters (coins, gems, energy, vouchers) that the menu's top bar, the reward
// popups, the message box and the room result show. Each counter follows the player's amount with a one
// second count and a punch, and has a plus button leading to a way of getting more; the energy counter also
// has a slider against the cap and a refill timer.
//
//   UIMoney* bar = UIMoney::Create(topBar->transform());   // an instance of the "UIMoney" template
//   bar->Setup(false, true, false, false);                   // coins alone
//   bar->SetPosition(UIMoney::MoneyType::Coin, 187, -12);
//   UIDoJumpManager::Instance()->Play(..., {item, from, bar->RectTranCoin()}, ...);
//
// Any counter may be left out of the scene data; an absent counter is skipped everywhere. The bar follows
// the player data from its creation to its destruction; labels are written only by Setup and by the
// change handlers, so nothing is polled each frame.

#include <cstdint>
#include <functional>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/tween/Tween.h"

namespace host {
class GameObject;
class RectTransform;
class Slider;
class Templates;
class Text;
class Transform;
}  // namespace host

namespace tarn::ui {
class UIAnimationComponent;
}

namespace velmo {

class PlayerDatabase;

class UIMoney : public host::Behaviour {
public:
    enum class MoneyType { Coin = 1, Gem = 2, Energy = 3, Voucher = 4 };

    // Scene data, in the order of the counters; any of them may be none.
    struct Widgets {
        host::Ref<host::RectTransform> rectTranCoin;
        host::Ref<host::Text> lblCoin;
        host::Ref<tarn::ui::UIAnimationComponent> animCompPunchCoin;
        host::Ref<host::RectTransform> rectTranGem;
        host::Ref<host::Text> lblGem;
        host::Ref<tarn::ui::UIAnimationComponent> animCompPunchGem;
        host::Ref<host::RectTransform> rectTranEnergy;
        host::Ref<host::Text> lblEnergy;
        host::Ref<host::Slider> sldEnergy;
        host::Ref<tarn::ui::UIAnimationComponent> animCompPunchEnergy;
        host::Ref<tarn::ui::UIAnimationComponent> animCompEnergyTimer;  // the refill-timer panel
        host::Ref<host::RectTransform> rectTranVoucher;
        host::Ref<host::Text> lblVoucher;
        host::Ref<tarn::ui::UIAnimationComponent> animCompPunchVoucher;
        host::Ref<host::GameObject> objEnergyPacing;  // holder of the refill time text
        host::Ref<host::Text> glyEnergyPacing;
    };

    // The bar's template: four counters in one 520 x 64 row for the portrait window (energy, coins, gems,
    // vouchers), each with its plus button, the energy one with its slider and a refill panel below it.
    static constexpr const char* kTemplateName = "UIMoney";
    static host::GameObject* BuildTemplate();
    static void RegisterTemplate(host::Templates& templates);
    // An instance of the template under parent (registering it first when needed).
    static UIMoney* Create(host::Transform* parent);
    // Where the template puts each counter in its row: energy, coins, gems and vouchers from the left,
    // the energy icon 24 px from the window's left edge and the voucher pill 24 px from its right.
    static host::Vector2 RowPosition(MoneyType type);
    // The width of that counter's pill in the row.
    static float CounterWidth(MoneyType type);
    // The top bar as every screen shows it: an 88 px band across the top of `parent` in the panel colour
    // over a border line, the bar in its middle. A popup that shows the currencies puts it above its
    // backdrop, where it lies exactly over the screen's own bar, so only one bar is ever seen.
    static constexpr float kBandHeight = 88;
    static UIMoney* CreateTopBand(host::Transform* parent);
    // The bar in the middle of a top band, its pills 24 px below the window's top edge.
    static void PlaceInBand(UIMoney& money);
    // Every counter shown, each in its row position.
    void ShowWholeBar();
    // Only these counters shown, each in its row position (the others' slots stay empty); a top band
    // with none of them shown is hidden.
    void ShowOnly(bool showGem, bool showCoin, bool showEnergy, bool showVoucher);

    void Bind(const Widgets& widgets);

    // Shows or hides each counter, in the order gem, coin, energy, voucher, filling the shown ones with
    // the current amounts.
    void Setup(bool showGem, bool showCoin, bool showEnergy, bool showVoucher);
    // The anchored position of that counter; an absent counter does nothing.
    void SetPosition(MoneyType type, float x, float y);
    // "value/cap" and the slider at value.
    void ShowEnergyValue(int value);

    // The change handlers, subscribed to the player data at creation.
    void ChangeCoin(int oldValue, int newValue);
    void ChangeGem(int oldValue, int newValue);
    void ChangeVoucher(int oldValue, int newValue);
    void ChangeEnergy(int oldValue, int newValue);
    void OnPacingCountdown(std::int64_t seconds);

    // The plus buttons and the energy counter's background.
    void OnAddCoinClick();
    void OnAddGemClick();
    void OnAddEnergyClick();
    void OnAddVoucherClick();
    void OnBgEnergyClick();

    // A fly-in is heading for the counter of `target` (its rectangle or a part of it) and lands in
    // `seconds` of real time: that counter's count, started by a grant just before or coming meanwhile,
    // waits until then and counts from what the label showed. Any other rectangle does nothing.
    void HoldCountAt(const host::RectTransform* target, float seconds);

    // The counters' rectangles: targets and origins of the fly-ins; none when absent.
    host::RectTransform* RectTranCoin() const;
    host::RectTransform* RectTranGem() const;
    host::RectTransform* RectTranEnergy() const;
    host::RectTransform* RectTranVoucher() const;

    host::Text* LblCoin() const;
    host::Text* LblGem() const;
    host::Text* LblEnergy() const;
    host::Text* LblVoucher() const;
    host::Slider* SldEnergy() const;
    tarn::ui::UIAnimationComponent* EnergyTimer() const;
    host::GameObject* ObjEnergyPacing() const;
    host::Text* GlyEnergyPacing() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A counter's running count and the value it last showed; while fly-ins are heading for it
    // (holds), a count waits (pending) with its value to reach and how to show it.
    struct Counting {
        host::Tween tween;
        float shown = 0;
        int holds = 0;
        bool pending = false;
        float target = 0;
        std::function<void(float)> show;
        host::Ref<tarn::ui::UIAnimationComponent> punch;
    };

    void Subscribe();
    void Unsubscribe();
    void Count(Counting& counting, int oldValue, int newValue, tarn::ui::UIAnimationComponent* punch,
               std::function<void(float)> show);
    void RunCount(Counting& counting);
    // A count of coins, gems or vouchers on that label in the money format.
    void CountMoney(Counting& counting, int oldValue, int newValue, const host::Ref<host::Text>& label,
                    tarn::ui::UIAnimationComponent* punch);
    // Hides a shown (or showing) refill panel with its animation.
    void HideEnergyTimer();

    Widgets w_;
    Counting coinCount_;
    Counting gemCount_;
    Counting energyCount_;
    Counting voucherCount_;
    host::Ref<PlayerDatabase> hub_;  // the hub subscribed to
    host::Ref<host::GameObject> band_;  // the top band it was made in, if any
    host::SubscriptionId coinSub_ = 0;
    host::SubscriptionId gemSub_ = 0;
    host::SubscriptionId voucherSub_ = 0;
    host::SubscriptionId energySub_ = 0;
    host::SubscriptionId pacingSub_ = 0;
};

}  // namespace velmo
