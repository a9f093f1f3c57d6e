/*
 * Runs a card draw in which the first pick is free and later ones cost vouchers or a rewarded
 * video. OnShowing resets the visit and reads the rates; a tap then passes through Reveal, which
 * draws and shows, Grant, which pays the player, Take, which tallies, and AfterPick, which moves
 * the cards and locks taps again. OnDrawNext unlocks one tap for vouchers, and a tap while locked
 * offers the video. Claiming turns the remaining cards without paying them and leaves for the
 * menu. The last part builds the view and wires its buttons.
 */
#include "game/Scripts/UI/Room/UIRoomResultCard.h"

#include <algorithm>
#include <string>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaSystem.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListSubItem.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "game/Scripts/VEYSDK/AdsType.h"
#include "host/core/Debug.h"
#include "host/core/Random.h"
#include "host/tween/Tweens.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"

namespace velmo {

namespace {

using MessageBoxAction = tarn::ui::UIMessageBox::MessageBoxAction;

constexpr float kMoveSeconds = 1.5f;
constexpr float kFirstCardScale = 1.75f;
constexpr float kFinalWait = 2.0f;
// The pick that reaches this count starts the final arrangement, and a video that ends after it
// gives no further card.
constexpr int kMaxPicks = 4;

void SetShown(const host::Ref<host::GameObject>& go, bool shown) {
    if (host::GameObject* object = go.Get()) object->SetActive(shown);
}

template <class T>
void SetShown(const host::Ref<T>& component, bool shown) {
    // An empty reference is skipped, so a layout may leave widgets out.
    if (T* c = component.Get()) c->gameObject()->SetActive(shown);
}

// The currencies a reward row's id names.
std::optional<ItemType> CurrencyOf(int id) {
    switch (id) {
        case 1: return ItemType::Coin;
        case 2: return ItemType::Gem;
        case 3: return ItemType::Energy;
        case 4: return ItemType::HintPoint;
        case 7: return ItemType::Help;
        // An id outside the list is no error: DrawCurrency turns it into a decoration draw.
        default: return std::nullopt;
    }
}

void AlertNotEnoughVouchers() {
    const std::string voucher = LingoLocalizationManager::GetString("txtVoucher", LocalizationCategory::NONE);
    tarn::ui::UIManager::ShowAlertMessage(
        LingoLocalizationManager::GetString("txtNotEnoughCurrency", LocalizationCategory::NONE, voucher),
        tarn::ui::AlertType::Error);
}

// The card view takes a ConfigDecoGachaRecord, so the four fields the find-out row shares with it
// are copied over; the rest keep their defaults.
ConfigDecoGachaRecord AsGachaCard(const ConfigDecoGachaFindoutRecord& row) {
    ConfigDecoGachaRecord card;
    card.Id = row.Id;
    card.Name = row.Name;
    card.Rate = row.Rate;
    card.Star = row.Star;
    return card;
}

}  // namespace

void UIRoomResultCard::SetLayout(Layout layout) { layout_ = std::move(layout); }

std::size_t UIRoomResultCard::StarListSize(int star) const {
    // Stars count from 1 and the lists from 0, so star 3 reads list 2; a star outside 1 to 3
    // reports 0 instead of indexing.
    return star >= 1 && star <= 3 ? starLists_[static_cast<std::size_t>(star - 1)].size() : 0;
}

// Two things make the view busy: timed holds, which cover the card movements, and a card that is
// still flipping.
bool UIRoomResultCard::IsBusy() const {
    if (holds_ > 0) return true;
    return std::any_of(layout_.cards.begin(), layout_.cards.end(),
                       [](const host::Ref<UIGachaListSubItem>& card) { return card && card->IsFlipping(); });
}

// The index is not checked here, so callers must pass one from 0 to kCards - 1.
bool UIRoomResultCard::IsFaceDown(int card) const { return !revealed_[static_cast<std::size_t>(card)]; }

// ---- the show ----

void UIRoomResultCard::OnShowing() {
    tarn::ui::UIView::OnShowing();
    // This generator serves the decoration chance in Reveal; currency amounts come from
    // host::Random::Range instead.
    random_.InitState(host::Random::Shared().NextUInt());
    state_ = RoomResultCardState::FIRST_PICK;
    lockedTap_ = false;
    pickTime_ = 0;
    firstCard_ = -1;
    decoPicked_ = false;
    claimable_ = true;
    voucherPickDue_ = false;
    revealed_ = {};
    // Raised together with the reset of holds_, so a Hold routine still waiting from an earlier
    // show can tell that its hold no longer counts.
    ++shows_;
    holds_ = 0;
    drawnGacheRecords_.clear();
    for (const host::Ref<UIGachaListSubItem>& card : layout_.cards)
        if (card) card->FlipDown();
    SetButtons(false);
    if (host::Text* cost = layout_.txtCost.Get()) cost->SetText(std::to_string(QLXDefine::FindOutAdsVoucherDrawNext));
    SetShown(layout_.state1, true);
    SetShown(layout_.bottomTexts, true);
    SetShown(layout_.guideText, false);
    SetShown(layout_.state2, false);
    // Take adds only to types that have an entry here, so these five keys decide which currencies
    // are tallied.
    awardProperties_ = {{ItemType::Coin, 0}, {ItemType::Gem, 0}, {ItemType::Energy, 0}, {ItemType::HintPoint, 0},
                        {ItemType::Help, 0}};
    // Must come before the first pick, since DrawDeco depends on the lists, the rates and
    // decoDrawable_ set there.
    ReadGachaTable();
    // The level rises with the show, whether or not the cards are ever claimed.
    if (PlayerDatabase* hub = PlayerDatabase::Instance())
        hub->Findout().CompleteFindout();
    else
        host::Debug::LogError("UIRoomResultCard: no player data, the find-out is not recorded");
}

// Copies the configured rows, sorts them by star and turns their rates into a percentage for each
// star.
void UIRoomResultCard::ReadGachaTable() {
    const auto& records = ConfigManager::ConfigDecoGachaFindout().Records();
    // The star lists hold pointers into rows_, so rows_ must not be changed without rebuilding
    // them, as is done right below.
    rows_.assign(records.begin(), records.end());
    for (auto& list : starLists_) list.clear();
    std::array<double, 3> weights{};
    double total = 0;
    bool invalid = false;
    for (const ConfigDecoGachaFindoutRecord& row : rows_) {
        total += row.Rate;
        if (row.Star < 1 || row.Star > 3) {
            invalid = true;
            continue;
        }
        starLists_[static_cast<std::size_t>(row.Star - 1)].push_back(&row);
        weights[static_cast<std::size_t>(row.Star - 1)] += row.Rate;
    }
    if (invalid)
        host::Debug::LogError("Warning - Some deco has invalid stars; They are ignored but you better check the config");
    // Also guards the divisions below against a total of zero.
    decoDrawable_ = total > 0;
    if (!decoDrawable_) {
        // Nothing to weigh: decorations cannot be drawn, every card is a currency.
        host::Debug::LogError("UIRoomResultCard: the find-out gacha has no rates, no decoration can be drawn");
        rateOneStar_ = rateTwoStar_ = rateThreeStar_ = 0;
        return;
    }
    // Rates need not add up to 100. If the rows of one, two and three stars weigh 6, 3 and 1, the
    // total is 10 and the percentages become 60, 30 and 10.
    rateOneStar_ = static_cast<float>(weights[0] * 100 / total);
    rateTwoStar_ = static_cast<float>(weights[1] * 100 / total);
    rateThreeStar_ = static_cast<float>(weights[2] * 100 / total);
}

// ---- picks ----

void UIRoomResultCard::OnCardTapped(int card) {
    // The range is tested before the array is indexed, and a missing card ends the tap as well.
    if (card < 0 || card >= kCards || !layout_.cards[static_cast<std::size_t>(card)]) return;
    if (!claimable_ || state_ == RoomResultCardState::LAST_PICK) return;
    // A card turning or on its way takes no tap; a card already face up is not picked again.
    if (IsBusy() || !IsFaceDown(card)) return;
    SetShown(layout_.guideText, false);
    // Set after each pick and cleared by OnDrawNext, so a tap gets past this point only as the
    // free first pick or as one to be paid in vouchers.
    if (lockedTap_) {
        AskAd(card);
        return;
    }
    if (voucherPickDue_) {
        PlayerDatabase* hub = PlayerDatabase::Instance();
        const int price = QLXDefine::FindOutAdsVoucherDrawNext;
        // OnDrawNext only looked at the balance and took nothing, so it is checked again at the
        // moment of payment.
        if (!hub || !hub->Properties().IsEnoughVoucher(price)) {
            AlertNotEnoughVouchers();
            return;
        }
        // The vouchers and the card's grant are one step: both saved together, or the vouchers back.
        SaveScope one;
        hub->Properties().SubtractVoucher(price, "RewardFindout");
        // Cleared before the draw, so one press of the button pays for one card.
        voucherPickDue_ = false;
        if (state_ == RoomResultCardState::FIRST_PICK) FirstPickMoves(card);
        const Drawn drawn = Reveal(card);
        // A grant that fails returns the price that was just taken.
        if (!Grant(drawn)) hub->Properties().AddVoucher(price, "RewardFindout");
        Take(drawn);
        AfterPick(card);
        return;
    }
    if (state_ == RoomResultCardState::FIRST_PICK) FirstPickMoves(card);
    Pick(card);
}

// Brings the picked card to the top middle, enlarged, and lines up the others in the bottom row.
// It leaves FIRST_PICK at the end, so it runs once a show.
void UIRoomResultCard::FirstPickMoves(int card) {
    firstCard_ = card;
    host::Transform* first = layout_.cards[static_cast<std::size_t>(card)]->transform();
    if (host::RectTransform* anchor = layout_.positions[1].Get())
        host::Tweens::Move(first, anchor->position(), kMoveSeconds);
    host::Tweens::Scale(first, {kFirstCardScale, kFirstCardScale, 1}, kMoveSeconds);
    // Anchors 3 to 5 go to the other cards in index order. When card 2 is picked, card 0 moves to
    // anchor 3, card 1 to 4 and card 3 to 5.
    std::size_t bottom = 3;
    for (int i = 0; i < kCards; ++i) {
        if (i == card) continue;
        host::Transform* other = layout_.cards[static_cast<std::size_t>(i)]->transform();
        if (host::RectTransform* anchor = layout_.positions[bottom++].Get())
            host::Tweens::Move(other, anchor->position(), kMoveSeconds);
        host::Tweens::LocalRotate(other, {0, 0, 0}, kMoveSeconds);
    }
    SetButtons(true);
    SetShown(layout_.bottomTexts, false);
    state_ = RoomResultCardState::NEXT_PICK;
    // Lasts as long as the tweens above, so no card can be tapped while it is still moving.
    HoldTaps(kMoveSeconds);
}

// The path without vouchers, for the first pick and for one earned by a video. Grant's result is
// not used, as there is no price to give back.
void UIRoomResultCard::Pick(int card) {
    const Drawn drawn = Reveal(card);
    Grant(drawn);
    Take(drawn);
    AfterPick(card);
}

// Arranges the cards by the number of picks so far. The first needs no jump, because
// FirstPickMoves has placed it; the second goes to the top left while the first shrinks back, the
// third goes to the top right, and the fourth starts the final row.
void UIRoomResultCard::AfterPick(int card) {
    if (pickTime_ >= kMaxPicks) {
        StartRoutine(FinalArrangement());
    } else {
        SetButtons(true);
        UIGachaListSubItem* picked = layout_.cards[static_cast<std::size_t>(card)].Get();
        host::RectTransform* rect = picked ? dynamic_cast<host::RectTransform*>(picked->transform()) : nullptr;
        const auto jumpTo = [&](int anchor) {
            QLXUtil::EffectJumpPositionData data;
            // The card is both what jumps and where the jump starts; only the target anchor
            // differs.
            data.RTransJumper = rect;
            data.TransFrom = rect;
            data.TransTo = layout_.positions[static_cast<std::size_t>(anchor)];
            QLXUtil::JumpRectEffect(data, std::nullopt, false, {});
            // Uses the duration of a default settings object, so taps stay blocked for that long.
            HoldTaps(QLXUtil::EffectJumpSettingData().Duration);
        };
        if (pickTime_ == 2) {
            if (firstCard_ >= 0)
                host::Tweens::Scale(layout_.cards[static_cast<std::size_t>(firstCard_)]->transform(), {1, 1, 1},
                                    kMoveSeconds);
            if (rect) jumpTo(0);
        } else if (pickTime_ == 3 && rect) {
            jumpTo(2);
        }
    }
    // Locks the cards after each pick, whichever way it was paid, so the next tap asks for a video
    // unless OnDrawNext comes first.
    lockedTap_ = true;
}

// Draws the content of one card and turns it, without paying anything out. Picks follow it with
// Grant and Take, while OnClaimCard calls it alone to show what was left.
UIRoomResultCard::Drawn UIRoomResultCard::Reveal(int card) {
    const int n = ++pickTime_;
    revealed_[static_cast<std::size_t>(card)] = true;
    // The divisor is 2 to the power of 32, so a value of 2147483648 becomes 0.5.
    const double roll = static_cast<double>(random_.NextUInt()) / 4294967296.0;  // [0, 1)
    // n counts from 1. The fourth card passes without regard to its roll, so a decoration is tried
    // there if this branch has not tried one before.
    const bool chance = n > 3 || roll <= ConfigManager::ConfigRateDecoCard().GetRate(n);
    std::optional<Drawn> drawn;
    if (chance && !decoPicked_) {
        // Set before the draw, so an attempt that finds no decoration still counts and the card
        // falls back to a currency.
        decoPicked_ = true;
        drawn = DrawDeco();
    }
    if (!drawn) drawn = DrawCurrency();
    // Callers get a Drawn in any case, even when neither kind could be drawn.
    if (!drawn) drawn = Drawn{};
    ShowDrawn(card, *drawn);
    return *drawn;
}

std::optional<UIRoomResultCard::Drawn> UIRoomResultCard::DrawCurrency() {
    // Picks a reward row by rate and then an amount within its range. Without a row, or with one
    // whose id names no currency, it hands over to DrawDeco.
    const ConfigFindoutRewardRecord* row = ConfigManager::ConfigFindoutReward().GetRandomRewardByRate();
    if (!row) {
        host::Debug::LogError("UIRoomResultCard: no find-out reward row");
        return DrawDeco();
    }
    findoutReward_ = *row;
    const std::optional<ItemType> type = CurrencyOf(row->Id);
    if (!type) return DrawDeco();  // a row of no currency gives a decoration
    int amount = row->MinNumber;
    // The range is rolled only when it is a real one: a row with 5 as both minimum and maximum
    // pays 5 and is logged.
    if (row->MinNumber < row->MaxNum)
        amount = host::Random::Range(row->MinNumber, row->MaxNum);
    else
        host::Debug::LogError("UIRoomResultCard: reward " + std::to_string(row->Id) + " has no range, pays " +
                              std::to_string(row->MinNumber));
    Drawn drawn;
    drawn.type = *type;
    drawn.amount = amount;
    return drawn;
}

// Draws one decoration by the star percentages. It gives nothing when the table has no rates or
// the draw finds no row, and the caller decides what follows.
std::optional<UIRoomResultCard::Drawn> UIRoomResultCard::DrawDeco() {
    const ConfigDecoGachaFindoutRecord* row =
        decoDrawable_ ? GachaSystem::ClaimRewardFindOut(starLists_[0], starLists_[1], starLists_[2], rateOneStar_,
                                                        rateTwoStar_, rateThreeStar_)
                      : nullptr;
    if (!row) return std::nullopt;
    Drawn drawn;
    drawn.type = ItemType::Deco;
    drawn.amount = 1;
    // Copied out of the table, so the result does not depend on rows_, which the next show
    // refills.
    drawn.deco = *row;
    return drawn;
}

void UIRoomResultCard::ShowDrawn(int card, const Drawn& drawn) {
    UIGachaListSubItem* view = layout_.cards[static_cast<std::size_t>(card)].Get();
    if (!view) return;
    if (drawn.deco) {
        auto info = std::make_shared<UIGachaListSubItem::Info>();
        info->Record = AsGachaCard(*drawn.deco);
        const PlayerDatabase* hub = PlayerDatabase::Instance();
        // Read before Grant adds the item; afterwards the count would be above zero and no
        // decoration would show as new. Without player data it counts as new.
        info->isNew = !hub || hub->Inventory().GetItemCount(std::to_string(drawn.deco->Id)) <= 0;
        info->isAnimating = true;
        view->Setup(info);
    } else if (drawn.type != ItemType::None) {
        view->SetupProperty(drawn.type, drawn.amount);
    } else {
        host::Debug::LogError("UIRoomResultCard: the card drew nothing");
    }
    // The card turns even when nothing was drawn, to agree with revealed_, which Reveal has
    // already set.
    view->FlipUp();
    view->Show();
}

// Pays a draw into the player's data and tells whether that worked. Missing player data, an amount
// of zero or less and a type not listed here all give false, which the voucher path answers with a
// refund.
bool UIRoomResultCard::Grant(const Drawn& drawn) {
    PlayerDatabase* hub = PlayerDatabase::Instance();
    if (!hub || drawn.amount <= 0) return false;
    switch (drawn.type) {
        case ItemType::Coin: return hub->Properties().AddCoin(drawn.amount, "Findout");
        case ItemType::Gem: return hub->Properties().AddGem(drawn.amount, "Findout");
        case ItemType::HintPoint: return hub->Properties().AddHintPoint(drawn.amount);
        case ItemType::Help: return hub->Properties().AddHelp(drawn.amount);
        case ItemType::Energy: return hub->Energy().AddEnergy(drawn.amount, "Findout");
        case ItemType::Deco:
            return drawn.deco && hub->Inventory().AddItem(std::to_string(drawn.deco->Id), 1, true, true);
        default: return false;
    }
}

// Keeps this visit's own tally, decorations as records and currencies as sums; the player's data
// is not touched here.
void UIRoomResultCard::Take(const Drawn& drawn) {
    if (drawn.deco) {
        drawnGacheRecords_.push_back(*drawn.deco);
    } else if (awardProperties_.count(drawn.type)) {
        awardProperties_[drawn.type] += drawn.amount;
    }
}

// ---- paid picks ----

void UIRoomResultCard::OnDrawNext() {
    // Taps are locked only after a pick, so this does nothing before the first card, nor on a
    // second press while a paid card is still to be chosen.
    if (!claimable_ || !lockedTap_) return;
    const PlayerDatabase* hub = PlayerDatabase::Instance();
    const int price = QLXDefine::FindOutAdsVoucherDrawNext;
    if (!hub || !hub->Properties().IsEnoughVoucher(price)) {
        AlertNotEnoughVouchers();
        tarn::ui::UIManager::ShowPopup("VoucherPopup");
        return;
    }
    // Taken with the card the pick turns, as one step.
    voucherPickDue_ = true;
    // Hidden until AfterPick shows them again, so the player cannot claim between choosing to pay
    // and turning the card.
    SetButtons(false);
    SetShown(layout_.guideText, true);
    state_ = RoomResultCardState::NEXT_PICK;
    // Lets the next tap through to the voucher branch of OnCardTapped.
    lockedTap_ = false;
}

// Offers a rewarded video for the tapped card. The card is turned only in the video's own
// callback, so declining, or having no video available, leaves it face down.
void UIRoomResultCard::AskAd(int card) {
    // The message box and the video answer later, when the view may be gone, so both callbacks
    // hold a reference they can test.
    const host::Ref<UIRoomResultCard> self(this);
    tarn::ui::UIManager::ShowMessage(
        "", LingoLocalizationManager::GetString("txtPromptAd", LocalizationCategory::Findout),
        tarn::ui::UIMessageBox::MessageBoxType::OK_Cancel_Findout, [self, card](MessageBoxAction action) {
            if (action != MessageBoxAction::Accept || !self) return true;
            PlayerDatabase* hub = PlayerDatabase::Instance();
            if (!hub || !hub->Advertising().HasAdsRewardedVideo(AdsType::Draw_Card, true)) {
                tarn::ui::UIManager::ShowAlertMessage(
                    LingoLocalizationManager::GetString("txtAdsNotAvailable", LocalizationCategory::NONE),
                    tarn::ui::AlertType::Normal);
                return true;
            }
            hub->Advertising().WatchRewardedVideo(AdsType::Draw_Card, [self, card](int) {
                UIRoomResultCard* view = self.Get();
                // The video paid: the card is this pick, unless the visit ended or it was turned meanwhile.
                if (!view || !view->claimable_ || !view->IsFaceDown(card) || view->pickTime_ >= kMaxPicks) return;
                view->Pick(card);
                // Closes the message box if it is still up once the video has paid.
                if (tarn::ui::UIManager* ui = tarn::ui::UIManager::Instance())
                    if (tarn::ui::UIPopup* box = ui->GetPopup("MessageBox");
                        box && box->VisibilityState() != tarn::ui::VisibilityState::Hidden)
                        box->OnCloseClick();
            });
            return true;
        });
}

// ---- the end ----

void UIRoomResultCard::SetButtons(bool shown) {
    SetShown(layout_.btnClaim, shown);
    SetShown(layout_.btnContinue, shown);
}

void UIRoomResultCard::HoldTaps(float seconds) { StartRoutine(Hold(seconds)); }

host::Routine UIRoomResultCard::Hold(float seconds) {
    // Remembers which show the hold belongs to, as shows_ may change during the wait.
    const int show = shows_;
    ++holds_;
    co_await host::WaitSeconds{seconds};
    // A hold from an earlier show must not count down, because OnShowing has already set holds_ to
    // 0. It would become -1, the next hold would raise it only to 0, and IsBusy would let taps
    // through during a move.
    if (show == shows_) --holds_;
}

host::Routine UIRoomResultCard::FinalArrangement() {
    // Set before the wait, so taps are refused from the last pick on and not only once the cards
    // move.
    state_ = RoomResultCardState::LAST_PICK;
    co_await host::WaitSeconds{kFinalWait};
    // The claim and continue buttons lie under state1 and go with it; the cards are children of
    // the root and stay visible.
    SetShown(layout_.state1, false);
    SetShown(layout_.state2, true);
    for (int k = 0; k < kCards; ++k) {
        UIGachaListSubItem* card = layout_.cards[static_cast<std::size_t>(k)].Get();
        host::RectTransform* anchor = layout_.posS2[static_cast<std::size_t>(k)].Get();
        if (!card || !anchor) continue;
        host::Tweens::Move(card->transform(), anchor->position(), kMoveSeconds);
        host::Tweens::Scale(card->transform(), {1, 1, 1}, kMoveSeconds);
        host::Tweens::LocalRotate(card->transform(), {0, 0, 0}, kMoveSeconds);
    }
}

void UIRoomResultCard::OnClaimCard(float delay) {
    // Works once a show, so a second press of either claim button neither logs nor starts another
    // scene change.
    if (!claimable_) return;
    claimable_ = false;
    // Logged before the remaining cards are turned, because Reveal raises pickTime_ and the event
    // should carry the player's own picks.
    QLX::AnalyticsManager::LogEvent("reward_findout", "findout_card_draw", std::to_string(pickTime_));
    // Everything taken was paid at its reveal; what is left is only shown.
    if (state_ != RoomResultCardState::LAST_PICK)
        for (int k = 0; k < kCards; ++k)
            if (layout_.cards[static_cast<std::size_t>(k)] && IsFaceDown(k)) Reveal(k);
    SetButtons(false);
    StartRoutine(LeaveAfter(delay));
}

// Waits, so that the turned cards can be seen, and then opens the menu on its challenge tab with a
// random tip.
host::Routine UIRoomResultCard::LeaveAfter(float seconds) {
    co_await host::WaitSeconds{seconds};
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance())
        scenes->ChangeScene(CellConverter::KeyText(QLXDefine::SceneName::scene_menu),
                            LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                            UISceneMenu::Param(UISceneMenu::MenuTab::Challenge));
}

}  // namespace velmo

// ---- the view's layout ----

namespace velmo {

namespace {

using L = SceneLook;

constexpr float kCardWidth = 110;
constexpr float kCardHeight = 150;

// An empty object with the size of a card. The card movements only read its position, so a layout
// can be changed by moving anchors.
host::RectTransform* Anchor(std::string_view name, host::Transform* parent, host::Vector2 at) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, parent);
    return L::Place(go, {0.5f, 0.5f}, at, {kCardWidth, kCardHeight});
}

// Returns the label and not the panel around it, so a caller that wants to hide the whole caption
// has to go up to the label's parent.
host::Text* Caption(std::string_view name, host::Transform* parent, host::Vector2 at, const std::string& text) {
    host::Image* panel = L::Panel(name, parent);
    L::Place(panel->gameObject(), {0.5f, 0.5f}, at, {420, 64});
    panel->SetRaycastTarget(false);
    host::Text* label = L::Label("Text", panel->transform(), 26, L::kTextPrimary);
    // Inset from the panel's border, so a long line keeps its margin.
    host::RectTransform* rect = L::Stretch(label->gameObject());
    rect->SetOffsetMin({16, 4});
    rect->SetOffsetMax({-16, -4});
    label->SetResizeTextForBestFit(true);
    label->SetText(text);
    return label;
}

}  // namespace

// Creates the whole view in code: anchors, the two states, the cards, then the component that
// receives them. The component comes last, so the buttons are wired only once it exists.
UIRoomResultCard* UIRoomResultCard::Build(host::Transform* views) {
    host::GameObject* root = L::ViewRoot(kViewName, views);
    if (auto* controller = root->GetComponent<tarn::ui::UIViewController>()) controller->CanGoBack = false;
    host::Transform* box = root->transform();
    host::Image* dim = host::DefaultControls::CreateImage("Backdrop", box);
    L::Stretch(dim->gameObject());
    dim->SetColor(L::kBackdrop);

    Layout w;
    // The anchors: the top row for the picked cards, the bottom row for those still down, and the final
    // row of four.
    const host::Vector2 at[6] = {{-170, 150}, {0, 190}, {170, 150}, {-150, -150}, {0, -150}, {150, -150}};
    for (std::size_t i = 0; i < 6; ++i) w.positions[i] = Anchor("Anchor" + std::to_string(i), box, at[i]);
    // Steps of 130 from -195 give x = -195, -65, 65 and 195, centred on 0, with 20 between cards
    // 110 wide.
    for (std::size_t k = 0; k < kCards; ++k)
        w.posS2[k] = Anchor("Final" + std::to_string(k), box, {-195.0f + 130.0f * static_cast<float>(k), 60});

    // The first state: the four cards fanned in the middle, what to do under them, the buttons below.
    host::GameObject* state1 = host::DefaultControls::CreateUIObject("State1", box);
    L::Stretch(state1);
    w.state1 = state1;
    Caption("Title", state1->transform(), {0, 380},
            LingoLocalizationManager::GetString("txtPickCard", LocalizationCategory::Findout));
    host::Text* bottom = Caption("BottomTexts", state1->transform(), {0, -140},
                                 LingoLocalizationManager::GetString("txtPickCardFree", LocalizationCategory::Findout));
    // The panel is stored, so that hiding the text takes its background away too.
    w.bottomTexts = bottom->transform()->parent()->gameObject();
    host::Text* guide = Caption("GuideText", state1->transform(), {0, -250},
                                LingoLocalizationManager::GetString("txtPickOneMore", LocalizationCategory::Findout));
    w.guideText = guide->transform()->parent()->gameObject();
    host::Button* claim = L::Button("BtnClaim", LingoLocalizationManager::GetString("Claim", LocalizationCategory::NONE),
                                    state1->transform(), L::Role::Primary, 28);
    L::Place(claim->gameObject(), {0.5f, 0.5f}, {-120, -330}, {208, 80});
    w.btnClaim = claim;
    // One more card: its label over its price in vouchers.
    host::Button* next = L::Button("BtnContinue", "", state1->transform(), L::Role::Secondary, 24);
    L::Place(next->gameObject(), {0.5f, 0.5f}, {120, -330}, {208, 80});
    w.btnContinue = next;
    host::Text* more = L::Label("More", next->transform(), 24, {1, 1, 1, 1});
    L::Place(more->gameObject(), {0.5f, 0.5f}, {0, 14}, {196, 32});
    more->SetResizeTextForBestFit(true);
    more->SetText(LingoLocalizationManager::GetString("txtDrawNext", LocalizationCategory::Findout));
    host::Text* cost = L::Label("Cost", next->transform(), 22, {1, 1, 1, 1});
    L::Place(cost->gameObject(), {0.5f, 0.5f}, {-44, -18}, {60, 28});
    w.txtCost = cost;
    host::Text* vouchers = L::Label("Vouchers", next->transform(), 20, {1, 1, 1, 1});
    L::Place(vouchers->gameObject(), {0.5f, 0.5f}, {30, -18}, {110, 28});
    vouchers->SetResizeTextForBestFit(true);
    vouchers->SetText(LingoLocalizationManager::GetString("txtVoucher", LocalizationCategory::NONE));

    // The final state: a caption and the claim.
    host::GameObject* state2 = host::DefaultControls::CreateUIObject("State2", box);
    L::Stretch(state2);
    w.state2 = state2;
    Caption("Caption", state2->transform(), {0, 300},
            LingoLocalizationManager::GetString("txtAllCardsTurned", LocalizationCategory::Findout));
    host::Button* claimFinal = L::Button("BtnClaimFinal",
                                         LingoLocalizationManager::GetString("Claim", LocalizationCategory::NONE),
                                         state2->transform(), L::Role::Primary, 28);
    L::Place(claimFinal->gameObject(), {0.5f, 0.5f}, {0, -200}, {240, 84});
    w.btnClaimFinal = claimFinal;
    // Stays hidden until FinalArrangement shows it.
    state2->SetActive(false);

    // Collected here because the view that handles the taps is added only after the cards.
    std::array<host::Button*, kCards> taps{};
    for (std::size_t k = 0; k < kCards; ++k) {
        // Placed under the root and not under state1, so that the cards outlive the switch to the
        // final state.
        UIGachaListSubItem* card = UIGachaListSubItem::CreateFindoutCard(box, kCardWidth, kCardHeight);
        const float x = -195.0f + 130.0f * static_cast<float>(k);
        // Builds the arch of the fan: the distance from the middle, 1.5, lowers the outer cards to
        // y = 8 while the inner two sit at 16.
        L::Place(card->gameObject(), {0.5f, 0.5f}, {x, 20.0f - 8.0f * std::abs(static_cast<float>(k) - 1.5f)},
                 {kCardWidth, kCardHeight});
        // Tilts the cards by 6, 2, -2 and -6 degrees from left to right.
        card->transform()->SetLocalEulerAngles({0, 0, 6.0f - 4.0f * static_cast<float>(k)});
        // The whole card takes the tap.
        host::Image* hit = host::DefaultControls::CreateImage("Tap", card->transform());
        L::Stretch(hit->gameObject());
        // Fully transparent, so the card below stays visible while this image takes the touch.
        hit->SetColor({1, 1, 1, 0});
        taps[k] = hit->gameObject()->AddComponent<host::Button>();
        w.cards[k] = card;
    }

    auto* view = root->AddComponent<UIRoomResultCard>();
    const host::Ref<UIRoomResultCard> self(view);
    for (int k = 0; k < kCards; ++k)
        taps[static_cast<std::size_t>(k)]->onClick().Subscribe(view, [self, k] {
            if (self) self->OnCardTapped(k);
        });
    next->onClick().Subscribe(view, [self] {
        if (self) self->OnDrawNext();
    });
    claim->onClick().Subscribe(view, [self] {
        // The delay is read from the layout at the press, so a layout set after Build is
        // respected.
        if (self) self->OnClaimCard(self->layout().claimDelay);
    });
    claimFinal->onClick().Subscribe(view, [self] {
        if (self) self->OnClaimCard(self->layout().claimDelayFinal);
    });
    // The layout is moved into the view, so w must not be read after this.
    view->SetLayout(std::move(w));
    return view;
}

}  // namespace velmo
