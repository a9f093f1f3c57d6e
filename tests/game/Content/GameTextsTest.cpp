// The game's localisation table, loaded as the game loads it: every text the code asks for exists in both
// languages, and every translation formats. A failure names the term and the language.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "game/Scripts/Hive/UI/UIHiveSubTabItem.h"
#include "host/text/Format.h"
#include "tests/game/Content/ContentReport.h"
#include "tests/game/Content/GameContentFixture.h"

namespace velmo {
namespace {

using testing::ContentReport;

// The texts the game's code asks for by key, with their categories.
struct ListedTerm {
    // Goes with the key into Term, so a text is looked up by the pair and not by the key alone.
    LocalizationCategory category;
    // Must be spelled as the game's code spells it, odd spellings such as txtInspried included,
    // since the literal is what the lookup gets.
    const char* key;
};
using C = LocalizationCategory;
// A key may stand under two categories: txtLoseGameHint is listed under NONE and under
// RoomResultPopup, and each pair is looked up by itself. An entry listed twice only repeats its
// check. The list is kept by hand, so a key newly used in code is covered here once a line is
// added for it.
const ListedTerm kListedTerms[] = {
    {C::NONE, "1"},
    {C::NONE, "2"},
    {C::NONE, "3"},
    {C::NONE, "4"},
    {C::NONE, "7"},
    {C::NONE, "txtVoucher"},
    {C::NONE, "Congratulations"},
    {C::NONE, "Play"},
    {C::NONE, "Replay"},
    {C::NONE, "Success"},
    {C::NONE, "Continue"},
    {C::NONE, "Share"},
    {C::NONE, "Claim"},
    {C::NONE, "txtNewBestTime"},
    {C::NONE, "txtShareReward"},
    {C::NONE, "txtNotEnoughCurrency"},
    {C::NONE, "txtAdsNotAvailable"},
    {C::NONE, "txtAskQuitApp"},
    {C::NONE, "txtCantHint"},
    {C::NONE, "txtComingSoon"},
    {C::NONE, "txtLoseGameHint"},
    {C::NONE, "txtMessageHashTag"},
    {C::NONE, "txtReachMaxRoom"},
    {C::NONE, "txtRedemptionCode"},
    {C::NONE, "txtValueInTime"},
    {C::NONE, "txtVoucherTotalEarned"},
    {C::SceneLogin, "txtLoginWith"},
    {C::SceneLogin, "txtSignInWith"},
    {C::SceneLogin, "txtSaveUnreadable"},
    {C::SceneMenu, "txtGoToShopWarning"},
    {C::SceneMenu, "txtHiveBackConfirm"},
    {C::SceneMenu, "txtHiveEmptyConfirm"},
    {C::SceneMenu, "txtHiveUnlockRoomConfirm"},
    {C::SceneMenu, "txtTooltipTicket"},
    {C::SceneMenu, "txtTooltipWood"},
    {C::SceneMenu, "txtUnlockHiveMessage"},
    {C::SceneMenu, "txtUnlockTheme"},
    {C::SceneMenu, "txtUnlockThemeWarning"},
    {C::SceneMenu, "txtTabRoom"},
    {C::SceneMenu, "txtTabTheme"},
    {C::SceneMenu, "txtTabChallenge"},
    {C::SceneMenu, "txtVisit"},
    {C::SceneMenu, "txtRateUs"},
    {C::SceneMenu, "txtRate"},
    {C::SceneMenu, "txtLater"},
    {C::SceneRoom, "txtLeaveRoom"},
    {C::SceneRoom, "txtNoMoreHint"},
    {C::SceneTheme, "txtNeedUnlockRoomType"},
    {C::SettingPopup, "txtCouponValid"},
    {C::SettingPopup, "txtCouponInvalid"},
    {C::SettingPopup, "lblCopySuccess"},
    {C::SettingPopup, "lblSocialFollow"},
    {C::SettingPopup, "en"},
    {C::SettingPopup, "zh-CN"},
    {C::RewardPopup, "txtThemeReward"},
    {C::RewardPopup, "txtTitleUnlockDecor"},
    {C::RoomResultPopup, "txtGetCoinAdsHint"},
    {C::RoomResultPopup, "txtGetRewardHint"},
    {C::RoomResultPopup, "txtLoseGameHint"},
    {C::MessagePopup, "txtAskWantMoreTime"},
    {C::MessagePopup, "txtCompletedPreviousTheme"},
    {C::MessagePopup, "txtInfoWonder"},
    {C::MessagePopup, "txtNeedMore"},
    {C::MessagePopup, "txtYouAreMissing"},
    {C::MessagePopup, "txtYouAreMissingWood"},
    {C::Shop, "txtDraw"},
    {C::Shop, "txtFreeIn"},
    {C::Shop, "txtGuaranteed"},
    {C::Shop, "txtSpecialHivePack"},
    {C::Shop, "txtSpledidHivePack"},
    {C::Shop, "txtSupermeHintPack"},
    {C::Shop, "HintPack1"},
    {C::Shop, "HintPack2"},
    {C::Shop, "HintPack3"},
    {C::Shop, "txtDoubleReward"},
    {C::Shop, "txtTapToClose"},
    {C::Shop, "txtVoucherGacha"},
    {C::ConfigWonderName, "txtCloseIn"},
    {C::ConfigWonderName, "txtOpenIn"},
    {C::ConfigWonderName, "txtInspried"},
    {C::ConfigWonderName, "txtRewardReview"},
    {C::ConfigWonderName, "txtTurn"},
    {C::ConfigWonderName, "txtUnlockwonder"},
    {C::ConfigWonderName, "txtYourGift"},
    {C::ConfigWonderName, "txtWonderTitle"},
    {C::Tutorial, "txtTutReward_Title"},
    {C::Tutorial, "txtTutReward_Description"},
    {C::Findout, "txtPromptAd"},
    {C::Findout, "txtUnlockFindout"},
    {C::Notification, "title_FullEnergy"},
    {C::Notification, "body_FullEnergy"},
    {C::Notification, "title_WonderBegin"},
    {C::Notification, "body_WonderBegin"},
    {C::Notification, "title_WonderSoonClose"},
    {C::Notification, "body_WonderSoonClose"},
    {C::SettingPopup, "lblCopySuccess"},
    {C::SettingPopup, "lblSocialFollow"},
    {C::SettingPopup, "lblSocialJoin"},
    {C::SettingPopup, "en"},
    {C::SettingPopup, "zh-CN"},
    {C::SettingPopup, "txtSettings"},
    {C::SettingPopup, "txtMusic"},
    {C::SettingPopup, "txtSound"},
    {C::SettingPopup, "txtNotification"},
    {C::SettingPopup, "txtLanguage"},
    {C::SettingPopup, "txtSocial"},
    {C::SettingPopup, "txtCredit"},
    {C::SettingPopup, "txtTermsOfUse"},
    {C::SettingPopup, "txtRedeem"},
    {C::SettingPopup, "txtRedeemHint"},
    {C::SettingPopup, "txtMoreGamesHint"},
    {C::SceneMenu, "txtWelcomeBack"},
    {C::SceneMenu, "txtWelcomeBackGift"},
    {C::Friend, "txtConnectFacebook"},
    {C::Friend, "txtNoFriend"},
};

using GameTexts = testing::GameContentFixture;

// The fixture has loaded the table before the body runs, and loadLines() holds what was said
// during that load. One line there is enough to fail the test.
TEST_F(GameTexts, TheTableLoadsWithoutALine) {
    // front() is safe to write here because gtest evaluates the streamed message only when the
    // expectation fails, and it fails only when there is a first line to show.
    EXPECT_TRUE(loadLines().empty()) << loadLines().front();
}

// Takes its terms from two sources, the list above and the names of the hive's sub tabs, and
// gathers the misses of both in one report. The test therefore names all missing texts in a single
// run instead of stopping at the first.
TEST_F(GameTexts, EveryListedTermHasBothTexts) {
    ContentReport report;
    for (const ListedTerm& listed : kListedTerms) {
        // Built by the game's own Term, so the test follows the game if the way a category and a
        // key are joined changes.
        const std::string term = LingoLocalizationManager::Term(listed.key, listed.category);
        report.Check(HasBothTexts(term), "Localization", term, "", "has not both texts");
    }
    // The hive catalogue's strip labels each sub tab by its name.
    for (UIHiveDecoFilters::SubTab subTab : UIHiveDecoFilters::AllSubTabs()) {
        // None is passed over, so no label is asked for it.
        if (subTab == UIHiveDecoFilters::SubTab::None) continue;
        // The key comes from GetName and not from a literal, so a sub tab that AllSubTabs returns
        // is checked without an entry in the list above, and a renamed one needs its new name in
        // the table.
        const std::string term = LingoLocalizationManager::Term(UIHiveSubTabItem::GetName(subTab), C::SceneMenu);
        report.Check(HasBothTexts(term), "Localization", term, "", "has not both texts");
    }
    // Asserted once, after both loops; an expectation inside them would split the report into
    // separate failures.
    EXPECT_TRUE(report.Empty()) << report;
    // Tips are counted as a category and not listed by key, so tips can be added or renamed freely
    // as long as three remain. Only their number is checked here; the formatting test below reads
    // the texts of whatever terms the table holds.
    EXPECT_GE(LingoLocalizationManager::GetAllTerm(C::Tip).size(), 3u) << "loading tips";
}

// Every translation is formatted when shown, so a stray brace would blank it.
TEST_F(GameTexts, EveryTranslationFormats) {
    // Walks the table itself and not the list above, so terms that no entry names are formatted
    // too. With 10 terms and 2 languages that makes 20 texts.
    const host::LocalizationTable& table = LingoLocalizationManager::Table();
    // One set of sample arguments, a text, a number and a text, serves all the translations,
    // whatever number of placeholders each has. A translation that needs a fourth argument would
    // need this array extended.
    const std::array<host::FormatArg, 3> args{host::FormatArg("a"), host::FormatArg(2), host::FormatArg("c")};
    for (const std::string& term : table.Terms()) {
        for (const std::string& language : table.languages()) {
            // A missing translation becomes an empty text here so that the loop can go on; whether
            // a text exists is the question of the test above.
            const std::string text = table.GetTranslation(term, language).value_or("");
            // TryFormat reports a bad text through an empty result, and EXPECT lets the loop go
            // on, so one run shows all the rows that do not format.
            EXPECT_TRUE(host::TryFormat(text, args).has_value())
                << "Localization row " << term << " column " << language << ": \"" << text
                << "\" does not format";
            // A table saved with CRLF line ends can leave a carriage return at the end of a row's
            // last text, which is invisible in most editors.
            EXPECT_EQ(text.find('\r'), std::string::npos) << term;
        }
        // A translation is never the other language's text.
        EXPECT_NE(table.GetTranslation(term, "en"), table.GetTranslation(term, "zh-CN")) << term;
    }
    // Vectors compare by order as well as content, so swapped columns or a third language fail
    // here. A new language means changing this line and the two codes compared in the loop above.
    EXPECT_EQ(table.languages(), (std::vector<std::string>{"en", "zh-CN"}));
    // Checked in one direction: each language the game allows needs a column, while a column the
    // game does not allow would pass this line.
    for (const char* language : QLXDefine::LstAllowedLanguages) EXPECT_TRUE(table.HasLanguage(language));
}

}  // namespace
}  // namespace velmo
