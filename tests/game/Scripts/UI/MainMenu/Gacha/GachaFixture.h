/*
 * Gives gacha tests a world in which every roll is scripted and every table is laid out by the
 * test. The fixture's constructor puts in the texts, the popup templates and the scripted dice; a
 * test then fills the tables with LoadBoxes and LoadCards, sets currencies and counter, queues its
 * rolls and draws. The dice record what was asked of them, so a test can check the size of the
 * list a card was picked from as well as the card. The tables and the dice pointer are static and
 * outlive a single test, which is why the destructor clears them.
 */
#pragma once
// The shop's test world (real currencies, the buy-more popup "Shop", alerts as toasts) with the
// decorations loaded, gacha tables a test lays out, the "GachaResult" and "GachaItemList" popups,
// dice that script every roll, and a recording channel for analytics and rewarded videos.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaDice.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaSystem.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaItemListPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaResultPopup.h"
#include "host/text/LocalizationTable.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"
#include "tests/game/Scripts/VEYSDK/RecordingChannel.h"

namespace velmo::testing {

// Rolls handed out in order; a roll nobody scripted fails the test. Every index's count is kept.
class ScriptedDice : public GachaDice {
public:
    // Checks the scripted value against the range asked for, but hands it out even when it lies
    // outside. Only scripted rolls enter ranges.
    float Range(float min, float max) override {
        if (floats.empty()) {
            ADD_FAILURE() << "an unscripted roll in [" << min << ", " << max << "]";
            // The failure is recorded without stopping, so a usable value must still come back for
            // the draw to finish.
            return min;
        }
        const float value = floats.front();
        floats.pop_front();
        EXPECT_GE(value, min);
        EXPECT_LE(value, max);
        ranges.push_back(max);
        return value;
    }
    // The count is recorded before the script is looked at, so counts also holds unscripted picks.
    // The scripted value is not compared with count: a test has to keep it within 0 to count - 1.
    int Index(int count) override {
        counts.push_back(count);
        if (indexes.empty()) {
            ADD_FAILURE() << "an unscripted pick of " << count;
            return 0;
        }
        const int value = indexes.front();
        indexes.pop_front();
        return value;
    }
    // False when values are left over, meaning the draw rolled fewer times than the test expected.
    bool Spent() const { return floats.empty() && indexes.empty(); }

    std::deque<float> floats;
    std::deque<int> indexes;
    std::vector<float> ranges;  // the upper end of every float roll
    std::vector<int> counts;    // the list size of every pick
};

// Designated initializers must follow the order of the members here, so moving a field breaks the
// tests that name several. The defaults describe a box paid in gems without ads.
struct BoxRow {
    int id = 0;
    std::string type = "AdorableBox";
    std::string themeId;
    bool hasAds = false;
    int gemOnce = 40, gemTen = 380, ticketOnce = 1, ticketTen = 10, coinOnce = 500, coinTen = 4500;
    std::string itemType = "Gem";
    int priority = 1;
    std::string bgColor = "Cyan";
};

// Tests fill this by position, as in {21, "99002", 70, 1} for id, theme, rate and star, so the
// order of the fields matters.
struct CardRow {
    int id = 0;
    std::string themeId;
    float rate = 1;
    int star = 1;
};

class GachaFixture : public ShopFixture {
protected:
    GachaFixture() {
        Load(hub->Inventory());
        auto terms = std::make_shared<host::LocalizationTable>();
        // Tab-separated columns under the header row; each row ends in a tab, which leaves its
        // Description empty. The doubled backslash puts a backslash and an n into the term, not a
        // line break.
        EXPECT_TRUE(terms->Load(
            "Term\ten\tDescription\n"
            "2\tGems\t\n1\tCoins\t\n"
            "MessagePopup/txtNeedMore\tNeed more {0}\t\n"
            "MessagePopup/txtYouAreMissing\tYou are missing {0}\t\n"
            "Shop/txtGuaranteed\tThree stars within {0}\t\n"
            "Shop/txtFreeIn\tFree in {0}\t\n"
            "Shop/txtFree\tFree\t\n"
            "SceneMenu/txtTooltipTicket\tTickets draw.\\nWin them.\t\n"
            "ConfigDecoThemeName/99002\tSeaside\t\n"
            "ConfigDecoThemeName/99003\tGarden\t\n"
            "txtAdsNotAvailable\tNo video\t\n"));
        LingoLocalizationManager::UseTable(terms);
        engine->templates().Register(UIGachaResultPopup::kTemplateName, [] { return Instant(UIGachaResultPopup::BuildTemplate()); });
        engine->templates().Register(UIGachaItemListPopup::kTemplateName,
                                     [] { return Instant(UIGachaItemListPopup::BuildTemplate()); });
        engine->templates().Register(UIGachaItemListPopup::kRowTemplateName, UIGachaItemListPopup::BuildRow);
        // Pairs the popup's name, which the tests show it by, with the template registered above.
        popupManager()->database.database.push_back({"GachaResult", UIGachaResultPopup::kTemplateName});
        popupManager()->database.database.push_back({"GachaItemList", UIGachaItemListPopup::kTemplateName});
        GachaSystem::UseDice(&dice);
        popupManager()->OnShowPopup.Subscribe([this](const std::string& name) {
            if (name == "GachaResult") ++resultShows;
        });
    }
    // The dice are a member, so the static pointer to them is dropped before they go. The engine
    // is reset in the body, while the members that the popup handler reaches through this still
    // exist.
    ~GachaFixture() override {
        GachaSystem::UseDice(nullptr);
        ConfigManager::ConfigDecoGacha().Clear();
        ConfigManager::ConfigGacha().Clear();
        engine.reset();
        ForgetSdk();
    }

    // Writes the rows as tab-separated text and passes them through the table's own loader. The
    // values must stay in the order of the header's columns.
    static void LoadBoxes(const std::vector<BoxRow>& rows) {
        std::string text =
            "Id\tName\tType\tThemeId\tHasAds\tGemPriceOnce\tGemPriceTen\tTicketPriceOnce\tTicketPriceTen\t"
            "CoinPriceOnce\tCoinPriceTen\tItemType\tPriority\tbgColor\n";
        for (const BoxRow& r : rows)
            text += std::to_string(r.id) + "\tBox\t" + r.type + "\t" + r.themeId + "\t" + (r.hasAds ? "true" : "false") +
                    "\t" + std::to_string(r.gemOnce) + "\t" + std::to_string(r.gemTen) + "\t" +
                    std::to_string(r.ticketOnce) + "\t" + std::to_string(r.ticketTen) + "\t" +
                    std::to_string(r.coinOnce) + "\t" + std::to_string(r.coinTen) + "\t" + r.itemType + "\t" +
                    std::to_string(r.priority) + "\t" + r.bgColor + "\n";
        // Cleared first, so the table holds these rows alone however often a test calls this.
        ConfigManager::ConfigGacha().Clear();
        ConfigManager::ConfigGacha().LoadFromString(text);
    }
    // Works as LoadBoxes does for the card table. The rate goes through std::to_string, so 70 is
    // written as 70.000000.
    static void LoadCards(const std::vector<CardRow>& rows) {
        std::string text = "Id\tName\tThemeId\tRate\tStar\n";
        for (const CardRow& r : rows)
            text += std::to_string(r.id) + "\tCard\t" + r.themeId + "\t" + std::to_string(r.rate) + "\t" +
                    std::to_string(r.star) + "\n";
        ConfigManager::ConfigDecoGacha().Clear();
        ConfigManager::ConfigDecoGacha().LoadFromString(text);
    }

    // Analytics and rewarded videos reach a recording channel from here on.
    void StartChannel() {
        channel = StartRecordingChannel();
        Frame();
    }
    std::vector<std::string> Events(const std::string& name) const { return EventsNamed(channel, name); }

    // Null when there is no such popup or it is of another class.
    UIGachaResultPopup* Result() { return dynamic_cast<UIGachaResultPopup*>(popupManager()->GetPopup("GachaResult")); }
    std::shared_ptr<UIGachaResultPopup::Param> ResultParam() {
        UIGachaResultPopup* popup = Result();
        return popup ? popup->ParameterAs<UIGachaResultPopup::Param>() : nullptr;
    }
    int ResultShows() const { return resultShows; }
    int Count(int decoId) { return hub->Inventory().GetItemCount(std::to_string(decoId)); }
    // Moves the balance by the difference, since it is changed through adding and subtracting:
    // from 100 to 10 it subtracts 90. An equal amount changes nothing.
    void SetTickets(int tickets) {
        PlayerProperty& p = hub->Properties();
        if (tickets > p.Ticket()) p.AddTicket(tickets - p.Ticket(), "Test");
        if (tickets < p.Ticket()) p.SubtractTicket(p.Ticket() - tickets, "Test");
    }
    void SetCoins(int coins) {
        PlayerProperty& p = hub->Properties();
        if (coins > p.Coin()) p.AddCoin(coins - p.Coin(), "Test");
        if (coins < p.Coin()) p.SubtractCoin(p.Coin() - coins, "Test");
    }
    // The box's counter brought to n (1..10) by misses.
    void SetCounter(const std::string& box, int n) {
        PlayerProperty& p = hub->Properties();
        // The reset comes first because misses only lower the counter. It goes back to 10, so n =
        // 2 takes eight misses and n = 10 none.
        p.ChangeGuaranteed(box, true);
        while (p.GetGachaGuaranteed(box) > n) p.ChangeGuaranteed(box, false);
    }

    ScriptedDice dice;
    int resultShows = 0;
    // Null until StartChannel is called; Events passes it on as it is, so a test starts the
    // channel first.
    VeySDK::testing::RecordingVeySDKInterface* channel = nullptr;
};

}  // namespace velmo::testing
