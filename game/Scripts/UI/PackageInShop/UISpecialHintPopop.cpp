/*
 * Chooses which of three hint packs to offer from the ledger's purchase flags and a stored "show
 * again" flag, and dresses the popup to match. ChooseRecord does more than choose: it also sets
 * the backdrop and title, using the looks that BuildTemplate stores on the popup. Leaving by the
 * exit button ends in an event shared by the whole class.
 */
#include "game/Scripts/UI/PackageInShop/UISpecialHintPopop.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerIAP.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"
#include "host/storage/PlayerPrefs.h"

namespace velmo {

host::Event<>& UISpecialHintPopop::OnShowNotice() {
    // One event for all instances, created on first use, so listeners can subscribe before any
    // popup exists.
    static host::Event<> event;
    return event;
}

std::string UISpecialHintPopop::WindowKey() const { return QLXDefine::KeyHintOffer; }

std::optional<ConfigShopRecord> UISpecialHintPopop::ChooseRecord() {
    const PlayerDatabase* hub = PlayerDatabase::Instance();
    // Without a hub all three packs count as not bought, which leads to the first pack unless the
    // flag is set.
    const PlayerIAP* ledger = hub ? &hub->IAP() : nullptr;
    const bool bought1 = ledger && ledger->GetPurchasedHintPack1();
    const bool bought2 = ledger && ledger->GetPurchasedHintPack2();
    const bool bought3 = ledger && ledger->GetPurchasedHintPack3();
    PackageType pack = PackageType::HintPack2;
    // The flag wins over every purchase state. Otherwise, with only the first bought the initial
    // HintPack2 stands; first and second bought gives HintPack3; first and third bought gives
    // HintPack2 again.
    if (host::PlayerPrefs::GetInt(QLXDefine::KeyFlagHintOffer2ShowAgain) == 1)
        pack = PackageType::HintPack2;
    else if (!bought1)
        pack = PackageType::HintPack1;
    else if (bought2 && bought3)
        return std::nullopt;  // every pack it offers is bought
    else if (bought2)
        pack = PackageType::HintPack3;

    const ConfigShopRecord* row = ConfigManager::ConfigShop().GetByPackType(pack);
    const std::string key = QLXUtil::EnumName(pack);
    if (!row) {
        host::Debug::LogError("UISpecialHintPopop: no " + key + " row");
        return std::nullopt;
    }
    // Reached only with a row in hand, so a missing row leaves the previous backdrop and title.
    // The enum's name doubles as the title's text key.
    SetBackdrop(pack == PackageType::HintPack1 ? _bgHint1 : pack == PackageType::HintPack2 ? _bgHint2 : _bgHint3);
    SetTitle(LingoLocalizationManager::GetString(key, LocalizationCategory::Shop));
    return *row;
}

void UISpecialHintPopop::OnExitClick() {
    // Closing comes first, so listeners run after the popup has been told to close.
    OnCloseClick();
    if (!OnShowNotice().Empty()) OnShowNotice().Invoke();
}

host::GameObject* UISpecialHintPopop::BuildTemplate() {
    host::GameObject* root = UITimedOfferPopup::BuildTemplate(
        "SpecialHintPack", "HintPack1",
        {Amount::Of(ItemType::Gem, "17"), Amount::Of(ItemType::Energy, "14"), Amount::Of(ItemType::HintPoint, "24"),
         Amount::Of(ItemType::Help, "31")},
        [](host::GameObject& r) -> UITimedOfferPopup* { return r.AddComponent<UISpecialHintPopop>(); });
    auto* popup = root->GetComponent<UISpecialHintPopop>();
    const host::Ref<host::Sprite> band = tarn::ui::UISkin::Current().Sprite("panel_top");
    // The three looks share one sprite and differ in tint; dividing by 255 turns each byte into
    // the 0 to 1 range, so 0xD8 (216) becomes about 0.85.
    popup->_bgHint1 = {band, {0xD8 / 255.0f, 0xEC / 255.0f, 0xC8 / 255.0f, 1}};
    popup->_bgHint2 = {band, {0xCC / 255.0f, 0xE2 / 255.0f, 0xF5 / 255.0f, 1}};
    popup->_bgHint3 = {band, {0xE6 / 255.0f, 0xD5 / 255.0f, 0xF3 / 255.0f, 1}};
    return root;
}

}  // namespace velmo
