#pragma once
// UIVoucherGachaResultPopup: the popup "VoucherGachaResult" the voucher tab and popup open after a draw.
// A single draw flips its card at once; a ten-draw turns its cards over one by one (GachaRevealPopup)
// and ends on the grid of ten in draw order with their total. 0.75 s after the result is up, the exit
// overlay comes up: a tap on it closes the popup.
//
//   auto param = std::make_shared<UIVoucherGachaResultPopup::Param>();
//   param->ItemInfo = VoucherGachaSystem::DrawOne(); param->Amount = 1;
//   UIManager::ShowPopup("VoucherGachaResult", param);
//
// The vouchers are granted by the draw before the popup opens: the popup only shows them. The double
// button grants the same result once more, at once in a no-ad build, else once a rewarded video has
// paid, and then shows the same cards again; it stays hidden until a new draw opens the popup. A
// parameter of another kind, without cards, or of another amount shows nothing but the exit.

#include <memory>
#include <vector>

#include "game/Scripts/UI/MainMenu/Gacha/GachaRevealPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaListSubItem.h"
#include "game/Scripts/UI/MainMenu/Gacha/VoucherGachaSystem.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace velmo {

class UIVoucherGachaListItem;

class UIVoucherGachaResultPopup : public GachaRevealPopup {
public:
    static constexpr const char* kTemplateName = "VoucherGachaResultPopup";
    // From the result shown to the exit overlay.
    static constexpr float kExitDelaySeconds = 0.75f;

    struct Param : tarn::ui::UIParam {
        VoucherGachaSystem::VoucherRate ItemInfo = VoucherGachaSystem::VoucherRate::NONE;  // a single draw's
        std::vector<VoucherGachaSystem::VoucherRate> LstItemInfos;  // a ten-draw's, in draw order
        int Amount = 0;  // 1 or 10
    };

    // Scene data, beside the reveal's.
    struct Parts : Reveal {
        host::Ref<UIVoucherGachaListSubItem> templateItemDrawOnce;
        host::Ref<UIVoucherGachaListItem> templateItemDrawTen;
        host::Ref<host::Button> btnDoubleAd;
        host::Ref<host::Button> overlayExit;  // optional
        host::Ref<host::Text> glyTotal;       // the grid's vouchers, on the bottom bar (optional)
    };
    void SetParts(Parts parts);
    const Parts& parts() const { return parts_; }

    static host::GameObject* BuildTemplate();

    void OnShowing() override;

    // The double button; the exit overlay's only handler.
    void OnDoubleRewardClick();
    void OnOverlayExitClick();

    // The vouchers a result of that parameter pays (what the draw granted); 0 without cards.
    static int VouchersOf(const Param& param);
    // The source a result of that parameter is granted with.
    static ResourceSource SourceOf(const Param& param);

    // What the popup shows, for its tests.
    const std::vector<std::shared_ptr<UIVoucherGachaListSubItem::Info>>& ItemInfos() const { return _lstItemInfos; }
    int VoucherCount() const { return _voucherCount; }
    bool IsWatchedAdDouble() const { return _isWatchedAdDouble; }

protected:
    int RevealCount() const override { return static_cast<int>(_lstItemInfos.size()); }
    void SetupSingle(int index) override;
    void ShowTenDrawOnly() override;
    void OnEachCard() override;

private:
    using InfoPtr = std::shared_ptr<UIVoucherGachaListSubItem::Info>;

    // Everything of the opening after the popup's own show: what the double runs again.
    void Open();
    void ShowNothing();
    void SetupButton();
    void ShowItemDrawOnce(const InfoPtr& info);
    // The same result once more: granted, then shown again.
    void Double(const std::shared_ptr<Param>& param);
    void HideExit();
    void StartExitDelay();
    host::Routine ExitDelay();

    Parts parts_;
    std::vector<InfoPtr> _lstItemInfos;
    bool _isWatchedAdDouble = false;
    int _voucherCount = 0;
    host::RoutineHandle exitDelay_;
    // The result whose double was paid: one per result, however many videos report.
    std::weak_ptr<Param> doubled_;
};

}  // namespace velmo
