#pragma once
// UIRoomResultCard: the room scene's find-out card view ("RoomCards"), shown after a find-out room is won.
// Showing it records the find-out; four cards lie face down, the player turns one for free and more for
// vouchers or a video, up to four, each a currency amount or a decoration (one by chance per visit at
// the most); Claim leaves for the menu's Challenge tab.
//
//   UIRoomResultCard* cards = UIRoomResultCard::Build(views->transform());   // inside the scene build
//   UIRoomViewManager::Instance()->ShowView(RoomViewType::RoomCards, std::make_shared<UIRoomResultCard::Param>());
//
// Every card is granted, saved, at the reveal that takes it; a voucher pick takes its vouchers with that
// grant, and gives them back when the grant fails. Claim only reveals what is left, shown, and leaves.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Configs/Findout/ConfigDecoGachaFindoutRecord.h"
#include "game/Scripts/Configs/Findout/ConfigFindoutRewardRecord.h"
#include "host/core/GameObject.h"
#include "host/core/RandomGenerator.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace host {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace host

namespace velmo {

class UIGachaListSubItem;

class UIRoomResultCard : public tarn::ui::UIView {
public:
    static constexpr const char* kViewName = "RoomCards";
    static constexpr int kCards = 4;

    enum class RoomResultCardState { FIRST_PICK = 0, NEXT_PICK = 1, LAST_PICK = 2 };

    // Carries nothing the view reads.
    struct Param : tarn::ui::UIParam {};

    // The layout: the cards, the six anchors (0 top left, 1 top centre, 2 top right, 3 to 5 the bottom
    // row), the final arrangement's four, and the two groups with their buttons.
    struct Layout {
        std::array<host::Ref<UIGachaListSubItem>, kCards> cards;
        std::array<host::Ref<host::RectTransform>, 6> positions;
        std::array<host::Ref<host::RectTransform>, kCards> posS2;
        host::Ref<host::GameObject> state1;
        host::Ref<host::Button> btnClaim;
        host::Ref<host::Button> btnContinue;
        host::Ref<host::Text> txtCost;
        host::Ref<host::GameObject> bottomTexts;
        host::Ref<host::GameObject> guideText;
        host::Ref<host::GameObject> state2;
        host::Ref<host::Button> btnClaimFinal;
        float claimDelay = 0.3f;       // seconds before the menu, per claim button
        float claimDelayFinal = 0.3f;
    };

    // The view as the room scene lays it out under its views, hidden, its buttons bound.
    static UIRoomResultCard* Build(host::Transform* views);
    void SetLayout(Layout layout);
    const Layout& layout() const { return layout_; }

    void OnShowing() override;
    // A card's tap: a pick of a face-down card when one is due, the video offer when a pick is locked.
    void OnCardTapped(int card);
    // One more pick for the vouchers.
    void OnDrawNext();
    // Once per visit: the rest revealed, shown only, and after `delay` seconds the menu.
    void OnClaimCard(float delay);

    // ---- readings ----
    RoomResultCardState State() const { return state_; }
    bool LockedTap() const { return lockedTap_; }
    int PickTime() const { return pickTime_; }
    bool DecoPicked() const { return decoPicked_; }
    bool Claimable() const { return claimable_; }
    const std::map<ItemType, int>& AwardProperties() const { return awardProperties_; }
    const std::vector<ConfigDecoGachaFindoutRecord>& DrawnGacheRecords() const { return drawnGacheRecords_; }
    float RateOneStar() const { return rateOneStar_; }
    float RateTwoStar() const { return rateTwoStar_; }
    float RateThreeStar() const { return rateThreeStar_; }
    std::size_t StarListSize(int star) const;
    // The deco chance's generator, made anew at each show from the shared one.
    host::RandomGenerator& Generator() { return random_; }
    // A card's move or flip is running: taps wait.
    bool IsBusy() const;

private:
    // What a reveal turned up.
    struct Drawn {
        ItemType type = ItemType::None;
        int amount = 0;
        std::optional<ConfigDecoGachaFindoutRecord> deco;
    };
    void ReadGachaTable();
    // Reveals the card: counts the pick, draws, shows it face up and flips it.
    Drawn Reveal(int card);
    std::optional<Drawn> DrawCurrency();
    std::optional<Drawn> DrawDeco();
    void ShowDrawn(int card, const Drawn& drawn);
    // Pays what a taken card turned up, saved; false when nothing could be paid.
    bool Grant(const Drawn& drawn);
    void Take(const Drawn& drawn);
    // A pick of a face-down card, free or paid: revealed and taken, then placed.
    void Pick(int card);
    void AfterPick(int card);
    void AskAd(int card);
    void FirstPickMoves(int card);
    void SetButtons(bool shown);
    host::Routine FinalArrangement();
    host::Routine LeaveAfter(float seconds);
    // Taps wait while the cards move.
    void HoldTaps(float seconds);
    host::Routine Hold(float seconds);
    bool IsFaceDown(int card) const;

    Layout layout_;
    RoomResultCardState state_ = RoomResultCardState::FIRST_PICK;
    bool lockedTap_ = false;
    int pickTime_ = 0;
    int firstCard_ = -1;
    bool decoPicked_ = false;
    bool claimable_ = true;
    bool voucherPickDue_ = false;  // the vouchers of the next pick are taken with its grant
    std::map<ItemType, int> awardProperties_;
    std::vector<ConfigDecoGachaFindoutRecord> rows_;
    std::vector<ConfigDecoGachaFindoutRecord> drawnGacheRecords_;
    std::array<std::vector<const ConfigDecoGachaFindoutRecord*>, 3> starLists_;
    float rateOneStar_ = 0, rateTwoStar_ = 0, rateThreeStar_ = 0;
    bool decoDrawable_ = false;
    std::array<bool, kCards> revealed_{};
    std::optional<ConfigFindoutRewardRecord> findoutReward_;
    host::RandomGenerator random_;
    int holds_ = 0;  // moves still running
    int shows_ = 0;
};

}  // namespace velmo
