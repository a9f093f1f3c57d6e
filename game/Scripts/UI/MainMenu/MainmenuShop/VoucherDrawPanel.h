#pragma once
// VoucherDrawPanel: what the voucher tab and the voucher popup share: their texts, their subscriptions,
// the free button's two faces, and the two draws. Each holds one and forwards to it.
//
//   panel_.Bind(widgets);
//   panel_.Subscribe(this);        // the tab once when made, the popup on every show
//   panel_.OnClickFreeDraw();      // bound to the free button
//
// The free draw comes back on the player data's timer; the ten-draw costs a rewarded video (nothing in a
// no-ad build) and has no limit of its own. A draw's vouchers are granted at the draw, before the result
// popup "VoucherGachaResult" shows them: a free draw's together with the free draw's use. Without player
// data nothing is subscribed, written or drawn.

#include <cstdint>
#include <string>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace host {
class Behaviour;
class Transform;
}  // namespace host

namespace velmo {

class PlayerDatabase;
class PlayerProperty;

class VoucherDrawPanel {
public:
    // Scene data.
    struct Widgets {
        host::Ref<host::Text> glyNeedInternet;  // not used
        host::Ref<host::Text> glyTimeToFree;
        host::Ref<host::Text> glyFree;         // the free button's label
        host::Ref<host::GameObject> objFree;   // the free button, which the label stands for
        host::Ref<host::Text> glyVoucherCount;
        host::Ref<host::Text> glyDrawTen;      // the ten-draw button's label
        host::Ref<host::GameObject> objTimeToFree;
        host::Ref<host::Button> btnFree, btnDrawTen;
    };

    VoucherDrawPanel() = default;
    VoucherDrawPanel(const VoucherDrawPanel&) = delete;
    VoucherDrawPanel& operator=(const VoucherDrawPanel&) = delete;

    void Bind(Widgets widgets) { w_ = std::move(widgets); }
    const Widgets& widgets() const { return w_; }

    // At most one subscription of each kind: the free countdown, the vouchers earned and the language,
    // for the life of `owner` (which holds the panel); then both texts written. Nothing without player
    // data.
    void Subscribe(host::Behaviour* owner);
    // All three removed; the owner calls it when it is destroyed.
    void Unsubscribe();
    bool IsSubscribed() const { return subscribed_; }

    // The count and the ten-draw label; the count with that total when given.
    void WriteTexts();
    void WriteCount(int voucherEarned);
    // The free button while the free draw is available, else its countdown.
    void RefreshFree();

    void OnClickFreeDraw();
    void OnClickAdDrawTen();

    // Seconds as minutes within the hour and seconds, "mm:ss".
    static std::string MinutesAndSeconds(std::int64_t seconds);

    // The panel's contents over `parent` (width x height): the earned count, three card pictures, the
    // free button with its countdown face and the ten-draw button with its video mark. The owner binds
    // the two buttons.
    static Widgets Build(host::Transform* parent, float width, float height);

private:
    static PlayerProperty* Properties();
    // Ten draws, granted, then shown; what a paid video (or a no-ad build) runs.
    static void DrawTen();

    Widgets w_;
    bool subscribed_ = false;
    host::Ref<PlayerDatabase> hub_;
    std::uint64_t countdownId_ = 0, earnedId_ = 0, languageId_ = 0;
};

}  // namespace velmo
