// The bottom menu's sale badge of the hint-pack offer, next to the real purchases ledger.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/PackageInShop/UISpecialHintPopop.h"
#include "host/core/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/game/Scripts/Network/Controllers/LedgerFixture.h"

namespace velmo {
namespace {

constexpr std::int64_t kStart = 1'800'000'000;  // a UTC second

class BottomMenuSaleBadgeTest : public testing::LedgerFixture {
protected:
    BottomMenuSaleBadgeTest() {
        host::GameObject* bar = host::GameObject::Create("BottomMenu");
        menu = bar->AddComponent<BottomMenuUI>();
        badge = host::GameObject::Create("NoticeSale", bar->transform());
        // Hidden at the start, so a visible badge later must come from a refresh.
        badge->SetActive(false);
        menu->SetNoticeSale(badge);
    }

    // The clock takes milliseconds while the cases count in seconds.
    void At(std::int64_t second) { clock->SetUtcNowMs(second * 1000); }
    void Offer(const std::string& start) { host::PlayerPrefs::SetString(QLXDefine::KeyHintOffer, start); }
    // The offer popup closes: the one refresh.
    bool Refreshed() {
        // Raises the static event directly, without opening a popup. If no handler listens, the
        // badge keeps its former state and that is what is returned.
        UISpecialHintPopop::OnShowNotice().Invoke();
        return badge->activeSelf();
    }

    BottomMenuUI* menu = nullptr;
    host::GameObject* badge = nullptr;
};

TEST_F(BottomMenuSaleBadgeTest, TheBadgeShowsFromTheStartUpToADayLaterInclusive) {
    struct Case {
        const char* stored;
        std::int64_t now;
        bool shown;
    };
    // Must outlive the table, whose rows keep pointers into this string.
    const std::string start = std::to_string(kStart);
    // The offer spans 1,800,000,000 to 1,800,086,400 inclusive, and one second more hides the
    // badge. In the last row, now minus the smallest 64-bit value would overflow, so the age
    // cannot be had by plain subtraction.
    const std::vector<Case> cases = {
        {"", kStart, false},                  // no offer
        {start.c_str(), kStart - 5, true},    // a clock set back: still inside
        {start.c_str(), kStart, true},
        {start.c_str(), kStart + 86400, true},
        {start.c_str(), kStart + 86401, false},
        {"-9223372036854775808", kStart, false},  // a start beyond any clock reads as long over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("start \"") + c.stored + "\" now " + std::to_string(c.now));
        Offer(c.stored);
        At(c.now);
        EXPECT_EQ(Refreshed(), c.shown);
    }
}

TEST_F(BottomMenuSaleBadgeTest, TextThatIsNoNumberReadsAsNoOfferWithOneLine) {
    Offer("soon");
    At(kStart);
    // Cleared just before the refresh, so the count proves a single line for a single refresh.
    log->Clear();
    EXPECT_FALSE(Refreshed());
    EXPECT_EQ(log->Count("Hint offer start is not a number: soon"), 1u);
}

TEST_F(BottomMenuSaleBadgeTest, OnlyAllThreeHintPacksBoughtHideItWhileTheOfferRuns) {
    At(kStart);
    ASSERT_TRUE(Pay("pack.hint1", "order-1"));
    ASSERT_TRUE(Pay("pack.hint3", "order-3"));
    // Written after the payments because a purchase empties the key; set earlier, the badge would
    // be hidden for want of an offer.
    Offer(std::to_string(kStart));
    EXPECT_TRUE(Refreshed()) << "two of three bought";

    ASSERT_TRUE(Pay("pack.hint2", "order-2"));
    Offer(std::to_string(kStart));  // a purchase empties the key; the badge must not need that
    EXPECT_FALSE(Refreshed());
}

TEST_F(BottomMenuSaleBadgeTest, OnlyTheOfferClosingRefreshesItAndADisabledBarNoLonger) {
    At(kStart);
    Offer(std::to_string(kStart));
    Frame();
    EXPECT_FALSE(badge->activeSelf()) << "creation does not refresh";
    EXPECT_TRUE(Refreshed());

    // The stored offer is gone but nobody has raised the event, so the badge has to stay as it
    // was.
    Offer("");
    Frames(3);
    EXPECT_TRUE(badge->activeSelf()) << "no polling";

    // The key is empty now, so a refresh that still ran would hide the badge. Staying visible
    // proves the handler did not run.
    menu->SetEnabled(false);
    EXPECT_TRUE(Refreshed()) << "unsubscribed when disabled";
}

}  // namespace
}  // namespace velmo
