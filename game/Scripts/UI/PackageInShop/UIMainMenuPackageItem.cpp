/*
 * Shows one shop pack as a card with its picture, price, rewards and buy button, or a note in
 * place of the card when there is no record. RegisterTemplate builds the widgets and hands them
 * over through Bind; Setup then fills them from a record and picks one of two reward rows that
 * share the same spot. Setup keeps a copy of the record, which the buy button later uses to start
 * the purchase. The bought state is read from the player's purchase ledger during Setup, so a
 * finished purchase shows after the next Setup.
 */
#include "game/Scripts/UI/PackageInShop/UIMainMenuPackageItem.h"

#include <cmath>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerIAP.h"
#include "host/core/Debug.h"
#include "host/core/Templates.h"
#include "host/text/Format.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"

namespace velmo {

namespace {

using L = SceneLook;

// Three slots of 36 px end at 60 + 108 = 168 and four of 30 px at 60 + 120 = 180, leaving 88 of
// the card's 268 px for the button. Redo that sum before adding a slot to either row.
constexpr int kRewardSlots = 3;
constexpr int kLimitedRewardSlots = 4;

// Takes an object or a component; a component switches its whole object. An empty reference is
// passed over, so a card may lack widgets.
template <class T>
void SetActive(const host::Ref<T>& ref, bool active) {
    if (!ref) return;
    if constexpr (std::is_same_v<T, host::GameObject>)
        ref->SetActive(active);
    else
        ref->gameObject()->SetActive(active);
}

// With no hub, no ledger or no entry the count is 0, so such a pack is treated as not bought.
int PurchaseCount(const std::string& productId) {
    const PlayerDatabase* hub = PlayerDatabase::Instance();
    const IAPModel* ledger = hub ? hub->IAP().DataPurchase() : nullptr;
    if (!ledger) return 0;
    const auto found = ledger->AllPurchases.find(productId);
    return found == ledger->AllPurchases.end() ? 0 : found->second;
}

// The types whose rewards the card lays out. SetBackground tests for the same three, so a new pack
// type belongs in both places.
bool IsShopPack(PackageType type) {
    return type == PackageType::BeingerPack || type == PackageType::LimitedPack || type == PackageType::NovicePack;
}

}  // namespace

UIMainMenuPackageItem::Row UIMainMenuPackageItem::Take(const RewardRow& row) {
    Row taken;
    taken.container = row.container;
    for (UIIcon* icon : row.icons) taken.icons.emplace_back(icon);
    for (host::Text* text : row.texts) taken.texts.emplace_back(text);
    return taken;
}

void UIMainMenuPackageItem::Bind(const Widgets& w) {
    card_ = w.card;
    txtTitle_ = w.txtTitle;
    txtPurchaseCount_ = w.txtPurchaseCount;
    txtPrice_ = w.txtPrice;
    imgIcon_ = w.imgIcon;
    imgLight_ = w.imgLight;
    imgBG_ = w.imgBG;
    btnPurchase_ = w.btnPurchase;
    reward_ = Take(w.reward);
    rewardLimited_ = Take(w.rewardLimited);
    txtNeedInternet_ = w.txtNeedInternet;
    description_ = w.description;
}

// The record's price is rounded up, so 4.99 gives "$5"; a product the purchase manager knows
// replaces it with its own price.
std::string UIMainMenuPackageItem::PriceText(const ConfigShopRecord& record) {
    int price = static_cast<int>(std::ceil(static_cast<double>(record.Price)));
    if (IAPManager* iap = IAPManager::Instance())
        if (const std::optional<VEYPayParams> product = iap->GetVEYPayParamsByProductId(record.ProductId))
            price = product->price;
    return "$" + std::to_string(price);
}

void UIMainMenuPackageItem::ShowRow(Row& row, bool shown) { SetActive(row.container, shown); }

// All or nothing: four rewards for three slots hide all three and log an error, so a pack is not
// shown with part of its contents missing. The error message reads _record, which has to be set
// before the call. The result tells whether the rewards fitted.
bool UIMainMenuPackageItem::FillRow(Row& row, const QLXItemList& rewards, bool limited) {
    const std::size_t slots = std::min(row.icons.size(), row.texts.size());
    const bool fits = rewards.size() <= slots;
    if (!fits)
        host::Debug::LogError(host::Format("UIMainMenuPackageItem: pack {0} has {1} rewards for {2} slots", _record->Id,
                                           rewards.size(), slots));
    // Icons keep the slot's size in both rows: at their own size they would cover the texts.
    for (std::size_t i = 0; i < slots; ++i) {
        const bool used = fits && i < rewards.size();
        SetActive(row.icons[i], used);
        SetActive(row.texts[i], used);
        if (!used) continue;
        const QLXItem& item = rewards[i];
        if (UIIcon* icon = row.icons[i].Get()) icon->Setup(item.Id, item.Type, false);
        // Three hint points read " x3" in the normal row but " 3" in the limited one; item types
        // other than these two take the plain number in both.
        const bool counted = !limited && (item.Type == ItemType::HintPoint || item.Type == ItemType::Help);
        if (host::Text* text = row.texts[i].Get())
            text->SetText(counted ? " x" + std::to_string(item.Count) : " " + host::Format("{0:n0}", item.Count));
    }
    return fits;
}

void UIMainMenuPackageItem::SetBackground(PackageType type) {
    const Look* look = type == PackageType::BeingerPack   ? &_bgBeginer
                       : type == PackageType::LimitedPack ? &_bgLimit
                       : type == PackageType::NovicePack  ? &_bgNovice
                                                          : nullptr;
    if (!look) return;  // the template's look
    if (host::Image* bg = imgBG_.Get()) {
        if (look->sprite) bg->SetSprite(look->sprite);
        bg->SetColor(look->tint);
    }
    if (host::Image* light = imgLight_.Get()) light->SetSprite(_sLightWhile);
}

// A null record means there is no pack to show: the note replaces the card, and the cleared
// _record makes OnBuyClick do nothing.
void UIMainMenuPackageItem::Setup(const ConfigShopRecord* record) {
    if (!record) {
        _record.reset();
        SetActive(card_, false);
        SetActive(txtNeedInternet_, true);
        return;
    }
    // Copied, so the caller's record need not outlive the call; FillRow and OnBuyClick read this
    // copy.
    _record = *record;
    SetActive(card_, true);
    SetActive(txtNeedInternet_, false);
    if (host::Text* title = txtTitle_.Get())
        title->SetText(LingoLocalizationManager::GetString(record->Name, LocalizationCategory::Shop));
    if (UIIcon* picture = imgIcon_.Get()) {
        picture->Setup(std::to_string(record->IdIcon), ItemType::Shop, false);
        // Sized after the icon's own Setup, so the picture ends up at the fixed square whatever
        // that call did to its rectangle.
        if (auto* rect = picture->gameObject()->GetComponent<host::RectTransform>())
            rect->SetSizeDelta({kPictureSize, kPictureSize});
    }
    SetBackground(record->PackType);

    if (IsShopPack(record->PackType)) {
        const bool limited = record->PackType == PackageType::LimitedPack;
        const QLXItemList rewards = record->ListRewards().value_or(QLXItemList{});
        // Both rows are switched each time, as the previous pack may have used the other one.
        ShowRow(limited ? rewardLimited_ : reward_, true);
        ShowRow(limited ? reward_ : rewardLimited_, false);
        SetActive(description_, false);
        FillRow(limited ? rewardLimited_ : reward_, rewards, limited);
    } else {
        // Not one of the shop's own packs: its rewards are not laid out here.
        ShowRow(reward_, false);
        ShowRow(rewardLimited_, false);
        SetActive(description_, true);
    }

    // A pack is sold once: any count but 0 disables the button and reads "1/1".
    const bool bought = PurchaseCount(record->ProductId) != 0;
    if (host::Button* buy = btnPurchase_.Get()) buy->SetInteractable(!bought);
    if (host::Text* count = txtPurchaseCount_.Get()) count->SetText(bought ? "1/1" : "0/1");
    if (host::Text* price = txtPrice_.Get()) price->SetText(PriceText(*record));
}

// Hands the kept record's product to the purchase manager; nothing on the card changes here.
void UIMainMenuPackageItem::OnBuyClick() {
    if (!_record) return;
    IAPManager* iap = IAPManager::Instance();
    if (!iap) {
        host::Debug::LogError("UIMainMenuPackageItem: no purchase manager for " + _record->ProductId);
        return;
    }
    iap->PurchaseAProduct(_record->ProductId, "");
}

// Looks at each text's own active flag, not at the row around it, so a hidden row can still return
// texts; RowShown tells whether the row itself is switched on.
std::vector<std::string> UIMainMenuPackageItem::ShownRewardTexts(bool limited) const {
    std::vector<std::string> shown;
    for (const host::Ref<host::Text>& text : (limited ? rewardLimited_ : reward_).texts)
        if (text && text->gameObject()->activeSelf()) shown.push_back(text->text());
    return shown;
}

bool UIMainMenuPackageItem::RowShown(bool limited) const {
    const host::Ref<host::GameObject>& row = (limited ? rewardLimited_ : reward_).container;
    return row && row->activeSelf();
}

void UIMainMenuPackageItem::RegisterTemplate(host::Templates& templates) {
    templates.Register(kTemplateName, [] {
        host::GameObject* root = host::DefaultControls::CreateUIObject(kTemplateName);
        root->AddComponent<host::LoopListItem>();
        root->GetComponent<host::RectTransform>()->SetSizeDelta({492, 268});
        auto* card = root->AddComponent<UIMainMenuPackageItem>();

        // Sits beside the card panel, not inside it, because Setup hides that panel when it shows
        // the note. Its text is read when the card is built, and Setup does not renew it.
        host::Text* needInternet = L::Label("TxtNeedInternet", root->transform(), 22, L::kTextSecondary);
        L::Stretch(needInternet->gameObject());
        needInternet->SetText(LingoLocalizationManager::GetString("txtNeedInternet", LocalizationCategory::Shop));
        needInternet->gameObject()->SetActive(false);

        host::Image* bg = L::Panel("Card", root->transform());
        L::Stretch(bg->gameObject());
        host::Transform* t = bg->transform();
        // Places by distance from the parent's top-left corner, with y counted downwards: (256,
        // 16) becomes the anchored position (256, -16).
        auto topLeft = [](host::GameObject* go, host::Vector2 at, host::Vector2 size) {
            auto* rect = go->GetComponent<host::RectTransform>();
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({0, 1});
            rect->SetAnchoredPosition({at.x, -at.y});
            rect->SetSizeDelta(size);
        };

        host::Image* light = host::DefaultControls::CreateImage("ImgLight", t);
        light->SetColor({1, 1, 1, 0.7f});
        light->SetRaycastTarget(false);
        topLeft(light->gameObject(), {16, 20}, {228, 228});
        host::Image* picture = host::DefaultControls::CreateImage("ImgIcon", t);
        picture->SetRaycastTarget(false);
        topLeft(picture->gameObject(), {20, 24}, {kPictureSize, kPictureSize});
        auto* pictureIcon = picture->gameObject()->AddComponent<UIIcon>();

        constexpr float kColumn = 256;  // the right column, beside the picture
        host::Text* title = L::Label("TxtTitle", t, 28, L::kTextPrimary);
        title->SetAlignment(host::TextAnchor::MiddleLeft);
        title->SetResizeTextForBestFit(true);
        title->SetResizeTextMinSize(18);
        title->SetResizeTextMaxSize(28);
        topLeft(title->gameObject(), {kColumn, 16}, {164, 40});

        // A slot is an icon with its text beside it, starting at 34, past the 30 px icon. With the
        // 30 px step the icons sit at 2, 32, 62 and 92 and just touch.
        auto rewardRow = [&](std::string_view name, int slots, float step) {
            RewardRow row;
            row.container = host::DefaultControls::CreateUIObject(name, t);
            topLeft(row.container, {kColumn, 60}, {220, step * static_cast<float>(slots)});
            for (int i = 0; i < slots; ++i) {
                const float y = step * static_cast<float>(i);
                host::Image* iconImage = host::DefaultControls::CreateImage("Icon", row.container->transform());
                iconImage->SetRaycastTarget(false);
                topLeft(iconImage->gameObject(), {0, y + 2}, {30, 30});
                auto* icon = iconImage->gameObject()->AddComponent<UIIcon>();
                icon->autoFitIcon = true;
                row.icons.push_back(icon);
                host::Text* text = L::Label("Text", row.container->transform(), 22, L::kTextPrimary);
                text->SetAlignment(host::TextAnchor::MiddleLeft);
                topLeft(text->gameObject(), {34, y}, {186, step});
                row.texts.push_back(text);
            }
            return row;
        };
        Widgets w;
        w.reward = rewardRow("ContainerReward", kRewardSlots, 36);
        w.rewardLimited = rewardRow("ContainerRewardLimited", kLimitedRewardSlots, 30);
        // Starts hidden because it lies over the other row at the same corner.
        w.rewardLimited.container->SetActive(false);

        host::Text* description = L::Label("Description", t, 18, L::kTextSecondary);
        topLeft(description->gameObject(), {kColumn, 60}, {220, 100});
        description->SetText("");

        host::Text* count = L::Label("TxtPurchaseCount", t, 22, L::kTextSecondary);
        count->SetAlignment(host::TextAnchor::MiddleRight);
        // The title ends at 256 + 164 = 420, where the count begins; the count ends at 476, level
        // with the rows' right edge and 16 px short of the card's 492.
        topLeft(count->gameObject(), {kColumn + 164, 16}, {56, 40});
        host::Button* buy = L::Button("BtnPurchase", "", t, L::Role::Primary, 26);
        L::Place(buy->gameObject(), {0, 0}, {kColumn + 110, 56}, {200, 60});
        host::Text* price = buy->GetComponentInChildren<host::Text>();

        w.card = bg->gameObject();
        w.txtTitle = title;
        w.txtPurchaseCount = count;
        w.txtPrice = price;
        w.imgIcon = pictureIcon;
        w.imgLight = light;
        w.imgBG = bg;
        w.btnPurchase = buy;
        w.txtNeedInternet = needInternet->gameObject();
        w.description = description->gameObject();
        card->Bind(w);
        // Each of the shop's packs on a panel of its own colour.
        const host::Ref<host::Sprite> white = tarn::ui::UISkin::Current().Sprite("panel_white");
        // Colour channels go from 0-255 to 0-1: 0xE8 is 232, and 232 / 255 is about 0.91.
        card->_bgBeginer = {white, {0xE8 / 255.0f, 0xF5 / 255.0f, 0xE1 / 255.0f, 1}};
        card->_bgLimit = {white, {0xFF / 255.0f, 0xEB / 255.0f, 0xC9 / 255.0f, 1}};
        card->_bgNovice = {white, {0xE1 / 255.0f, 0xEE / 255.0f, 0xFA / 255.0f, 1}};
        card->_sLightWhile = white;
        const host::Ref<UIMainMenuPackageItem> self(card);
        buy->onClick().Subscribe([self] {
            if (self) self->OnBuyClick();
        });
        return root;
    });
}

}  // namespace velmo
