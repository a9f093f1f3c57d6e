// The settings popup on the real menu and room scenes: the three switches and what they store, the
// redeem field, the language list and a language change that survives a restart, and the social popup.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Common/KeyPlayerPrefSetting.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/UI/MainMenu/Setting/UISelectLanguage.h"
#include "game/Scripts/UI/MainMenu/Setting/UISelectLanguageItem.h"
#include "game/Scripts/UI/MainMenu/Setting/UISettingPopup.h"
#include "game/Scripts/UI/MainMenu/Setting/UISettingSocial.h"
#include "game/Scripts/UI/MainMenu/Setting/UISocialItem.h"
#include "game/Scripts/UI/MainMenu/Setting/UISocialPopup.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/UI/Room/UIItem.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/device/Application.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/scroll/InputField.h"
#include "host/ui/scroll/LoopListItem.h"
#include "tests/game/Scripts/UI/MainMenu/Setting/MenuSettingsFixture.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"

namespace velmo::testing {
namespace {

using tarn::ui::UIPopupName;
using tarn::audio::AudioManager;

// Drives the settings popup through its own widgets and handlers and checks what each action
// leaves behind: mute flags in the audio manager, stored preferences, calls recorded by the fake
// back end, opened pages and toasts. Most tests open it from the menu's settings button or by
// name, run enough frames for the pop-in to end, then act and read the result. The flags,
// preferences and recorded calls outlive a single showing, so tests set or clear them before the
// step they measure. The language tests go further, through a scene change and a restart.
class SettingPopup : public MenuSettingsFixture {
protected:
    // Restart calls SetUp virtually, so this override runs again on the new engine and the player
    // is loaded a second time there.
    void SetUp() override {
        MenuSettingsFixture::SetUp();
        LoadPlayer(kTutorialDone);
    }
    // Shows the popup without touching the menu, which is why the room scene can use it too.
    UISettingPopup* Open() { return Show<UISettingPopup>(UIPopupName::Setting); }
    // The popup as a player finds it: opened from the menu's settings button.
    UISettingPopup* OpenFromMenu() {
        OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
        UISceneMenu::Instance()->OnSettingClick();
        Run(30);
        return PopupNamed<UISettingPopup>("Setting");
    }
    // Counts list entries rather than asking whether the track plays, so a start shows up as
    // exactly one more than an earlier reading.
    static int MenuPlays() {
        int n = 0;
        for (const std::string& name : AudioManager::Instance()->ListIsPlayingMusic()) n += name == "Menu";
        return n;
    }
    // The rows the language list shows, in order, with their ticks.
    static std::vector<std::pair<std::string, bool>> Rows(UISettingPopup* popup) {
        // Keyed by the row's list index, because the order in which the component search returns
        // rows need not be the order on screen. Walking the map then yields them by rising index.
        std::map<int, std::pair<std::string, bool>> byIndex;
        for (auto* row : popup->Bound().selectLanguage->gameObject()->GetComponentsInChildren<UISelectLanguageItem>())
            byIndex[row->GetComponent<host::LoopListItem>()->itemIndex()] = {row->languageCode(), row->IsTicked()};
        std::vector<std::pair<std::string, bool>> rows;
        for (const auto& [index, row] : byIndex) rows.push_back(row);
        return rows;
    }
    // Null when no row carries that code, for example before the list has been opened and its rows
    // made.
    static UISelectLanguageItem* Row(UISettingPopup* popup, const std::string& code) {
        for (auto* row : popup->Bound().selectLanguage->gameObject()->GetComponentsInChildren<UISelectLanguageItem>())
            if (row->languageCode() == code) return row;
        return nullptr;
    }
};

TEST_F(SettingPopup, EachShowingSetsTheSwitchesFromTheStoredFlagsWithoutStoringAnything) {
    struct Case {
        bool musicMuted, sfxMuted;
        int notice;  // -1: absent
    };
    // For the notice flag, both 0 and a missing key mean on, and 1 means off. The second case
    // stores 0 with the music muted, so it expects the music switch off and the other two on.
    for (const Case c : {Case{false, false, -1}, Case{true, false, 0}, Case{false, true, 1}, Case{true, true, 1}}) {
        AudioManager::Instance()->MuteMusic(c.musicMuted);
        AudioManager::Instance()->MuteSfx(c.sfxMuted);
        // The absent case has to delete the key, since an earlier case or the start-up may have
        // left one.
        if (c.notice < 0)
            host::PlayerPrefs::DeleteKey(KeyPlayerPrefSetting::NOTICE_KEY);
        else
            host::PlayerPrefs::SetInt(KeyPlayerPrefSetting::NOTICE_KEY, c.notice);
        UISettingPopup* popup = OpenFromMenu();
        ASSERT_TRUE(popup);
        const UISettingPopup::Widgets& w = popup->Bound();
        EXPECT_EQ(w.tglMusicBg->isOn(), !c.musicMuted);
        EXPECT_EQ(w.tglSoundSfx->isOn(), !c.sfxMuted);
        EXPECT_EQ(w.tglNotification->isOn(), c.notice != 1);
        EXPECT_FALSE(w.selectLanguage->IsShown());
        // Showing ran no handler: the flags are as they were.
        EXPECT_EQ(AudioManager::Instance()->IsMuteMusic(), c.musicMuted);
        EXPECT_EQ(AudioManager::Instance()->IsMuteSfx(), c.sfxMuted);
        // Presence is checked rather than value: in the first case the key was deleted, so a
        // handler that ran while the switches were being set would have brought it back.
        EXPECT_EQ(host::PlayerPrefs::HasKey(KeyPlayerPrefSetting::NOTICE_KEY), c.notice >= 0);
        // The popup is hidden completely before the next case, so that every case goes through a
        // new showing with its own flags.
        popup->OnCloseClick();
        Run(30);
    }
}

TEST_F(SettingPopup, TheSwitchesFlipTheirFlagsAndMusicComesBackOnlyInTheMenu) {
    // Muted before the popup opens, so the music switch starts off and turning it on below is a
    // real change.
    AudioManager::Instance()->MuteMusic(true);
    UISettingPopup* popup = OpenFromMenu();
    const UISettingPopup::Widgets& w = popup->Bound();
    AudioManager::Instance()->StopMusic("Menu");  // so that a start is seen
    // The baseline is taken after the stop. The checks below compare against it and do not assume
    // how many entries the list holds.
    int plays = MenuPlays();
    w.tglMusicBg->SetIsOn(true);
    EXPECT_FALSE(AudioManager::Instance()->IsMuteMusic());
    EXPECT_EQ(MenuPlays(), plays + 1) << "switched on in the menu: the menu music";
    w.tglMusicBg->SetIsOn(false);
    EXPECT_TRUE(AudioManager::Instance()->IsMuteMusic());
    // Muting neither starts the track again nor takes its entry away, so the count stays one above
    // the baseline.
    EXPECT_EQ(MenuPlays(), plays + 1);

    w.tglSoundSfx->SetIsOn(false);
    EXPECT_TRUE(AudioManager::Instance()->IsMuteSfx());
    w.tglSoundSfx->SetIsOn(true);
    EXPECT_FALSE(AudioManager::Instance()->IsMuteSfx());

    // The stored value is the inverse of the switch: off writes 1, on writes 0. The default of -1
    // keeps a missing key from passing for a stored 0.
    w.tglNotification->SetIsOn(false);
    EXPECT_EQ(host::PlayerPrefs::GetInt(KeyPlayerPrefSetting::NOTICE_KEY, -1), 1);
    w.tglNotification->SetIsOn(true);
    EXPECT_EQ(host::PlayerPrefs::GetInt(KeyPlayerPrefSetting::NOTICE_KEY, -1), 0);

    // From a room the same popup unmutes without the menu's music.
    popup->OnCloseClick();
    // Drops the scenes finished so far, leaving the list to the change into the room.
    finished.clear();
    kept.sceneManager->ChangeScene("scene_room", "tip", UISceneRoom::Param(101001, "{}"));
    RunUntilFinished();
    ASSERT_EQ(kept.sceneManager->CurrentScene(), "scene_room");
    // The menu part left the music unmuted. It is muted again before the popup is shown, because
    // the switches take their state from the flags at each showing.
    AudioManager::Instance()->MuteMusic(true);
    popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Bound().tglMusicBg->isOn());
    // Counted afresh, since the scene change may have altered what is playing.
    plays = MenuPlays();
    popup->Bound().tglMusicBg->SetIsOn(true);
    EXPECT_FALSE(AudioManager::Instance()->IsMuteMusic());
    EXPECT_EQ(MenuPlays(), plays);
}

TEST_F(SettingPopup, RedeemSendsTheCodeAsTypedAndEmptiesTheFieldAndAnEmptyFieldOnlyAsks) {
    UISettingPopup* popup = OpenFromMenu();
    host::InputField* field = popup->Bound().txtRedeem.Get();
    ASSERT_TRUE(field);
    // Start-up calls are dropped here because the check after the first real code compares the
    // whole list.
    fake->calls.clear();
    popup->OnRedeemButtonClick();
    EXPECT_EQ(Calls("Gift("), 0);
    // The toast needs a couple of frames before its text can be found on screen.
    Run(2);
    EXPECT_TRUE(AlertShown(LingoLocalizationManager::GetString("txtRedemptionCode", LocalizationCategory::NONE)));

    // The spaces at both ends are deliberate: the code must reach the back end untrimmed, with the
    // spaces inside the brackets of the recorded call.
    field->SetText(" VELMO-2026 ");
    ButtonIn(popup->gameObject(), "BtnRedeem")->onClick().Invoke();
    // Equality with a one-element list also proves that the earlier press on the empty field
    // recorded no call of another kind.
    EXPECT_EQ(fake->calls, std::vector<std::string>{"Gift( VELMO-2026 )"});
    EXPECT_EQ(field->text(), "");

    // A very long code is cut at the field's limit before it is sent.
    field->SetText(std::string(500, 'A'));
    // Of the 500 letters only the first kRedeemCharacterLimit arrive. The last call is read
    // because the list still holds the first code.
    popup->OnRedeemButtonClick();
    EXPECT_EQ(fake->calls.back(), "Gift(" + std::string(UISettingPopup::kRedeemCharacterLimit, 'A') + ")");
}

TEST_F(SettingPopup, TheLanguageListShowsTheOfferedLanguagesInTableOrderWithTheCurrentTicked) {
    UISettingPopup* popup = OpenFromMenu();
    ButtonIn(popup->gameObject(), "BtnLanguage")->onClick().Invoke();
    // The rows are made over the next frames, so reading them straight after the click would be
    // too early.
    Run(3);
    EXPECT_TRUE(popup->Bound().selectLanguage->IsShown());
    EXPECT_EQ(Rows(popup), (std::vector<std::pair<std::string, bool>>{{"en", true}, {"zh-CN", false}}));
    EXPECT_EQ(Row(popup, "en")->NameText()->text(), "English");
    EXPECT_EQ(Row(popup, "zh-CN")->NameText()->text(), "Simplified Chinese");

    // Escape closes the list first, then the popup.
    EXPECT_TRUE(popup->OnBackClick());
    EXPECT_FALSE(popup->Bound().selectLanguage->IsShown());
    EXPECT_EQ(popup->VisibilityState(), tarn::ui::VisibilityState::Shown);
    EXPECT_TRUE(popup->OnBackClick());
    Run(30);
    EXPECT_EQ(popup->VisibilityState(), tarn::ui::VisibilityState::Hidden);
}

TEST_F(SettingPopup, TheTermsButtonOpensTheTermsPageOfTheGamesLinks) {
    UISettingPopup* popup = OpenFromMenu();
    ButtonIn(popup->gameObject(), "BtnTermsOfUse")->onClick().Invoke();
    // Must stop the test when it fails, because back() on an empty vector is undefined.
    ASSERT_FALSE(host::Application::openedUrls().empty());
    EXPECT_EQ(host::Application::openedUrls().back(), "https://velmorooms.example/terms");
}

TEST_F(SettingPopup, ARowTemplateWithoutTheLanguageItemIsNamedInALine) {
    // The template is replaced before the list is first opened, since rows are made from whatever
    // is registered at that time.
    engine->templates().Register(UISelectLanguage::kItemTemplate, [] {
        host::GameObject* row = host::DefaultControls::CreateUIObject(UISelectLanguage::kItemTemplate);
        static_cast<host::RectTransform*>(row->transform())->SetSizeDelta({400, 72});
        return row;
    });
    UISettingPopup* popup = OpenFromMenu();
    // Cleared after the popup has opened, so the count below covers the language list alone.
    log->Clear();
    popup->OnLanguageClick();
    Run(3);
    EXPECT_EQ(LogCount("Can't get Language Item !!!"), 4);  // each of the two rows, made and then refreshed
    // The rows exist, but Rows looks for the language item component, which this template lacks,
    // so it finds none.
    EXPECT_TRUE(Rows(popup).empty());
}

TEST_F(SettingPopup, ATableWithoutChineseListsOneRow) {
    auto table = std::make_shared<host::LocalizationTable>();
    // The table has a French column and still yields no French row: a language being in the table
    // is not enough for the list to offer it.
    ASSERT_TRUE(table->Load("Term\ten\tfr\nSettingPopup/en\tEnglish\tAnglais\n"));
    LingoLocalizationManager::UseTable(table);
    UISettingPopup* popup = OpenFromMenu();
    popup->OnLanguageClick();
    Run(3);
    EXPECT_EQ(Rows(popup), (std::vector<std::pair<std::string, bool>>{{"en", true}}));
}

TEST_F(SettingPopup, AChosenLanguageReopensTheMenuOnItsRoomTabAndHoldsAfterARestart) {
    // Starts on the Theme tab so that ending on the Room tab can only come from the language
    // change, not from the tab that was open before.
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Theme));
    UISceneMenu::Instance()->OnSettingClick();
    Run(30);
    UISettingPopup* popup = PopupNamed<UISettingPopup>("Setting");
    popup->OnLanguageClick();
    Run(3);
    UISelectLanguageItem* chinese = Row(popup, "zh-CN");
    ASSERT_TRUE(chinese);
    // Emptied just before the choice, so the check that follows sees one reload of the menu and
    // nothing older.
    finished.clear();
    chinese->GetComponent<host::Button>()->onClick().Invoke();
    RunUntilFinished();
    EXPECT_EQ(finished, std::vector<std::string>{"scene_menu"});
    EXPECT_EQ(LingoLocalizationManager::Table().currentLanguage(), "zh-CN");
    EXPECT_EQ(UISceneMenu::Instance()->OpenedWith().MenuTab, UISceneMenu::MenuTab::Room);
    EXPECT_TRUE(ViewShown("Room"));
    // The screens are built again in the new language.
    UISceneMenu::Instance()->OnSettingClick();
    Run(30);
    // The popup is looked up again by name and not through the earlier pointer, since the menu and
    // its screens have been rebuilt in between.
    EXPECT_EQ(PopupNamed<UISettingPopup>("Setting")->gameObject()->transform()->Find("Container/Title")
                  ->gameObject()->GetComponent<host::Text>()->text(),
              "设置");

    // Restart drops the table in use along with the engine, so the language found afterwards has
    // to come from what was stored in the data folder.
    Restart();
    EXPECT_EQ(LingoLocalizationManager::Table().currentLanguage(), "zh-CN");
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    EXPECT_EQ(LingoLocalizationManager::GetString("txtSettings", LocalizationCategory::SettingPopup), "设置");
}

TEST_F(SettingPopup, AKeptLanguageTheTableLacksLeavesTheTablesOwnWithALine) {
    // Written straight to the preferences, because SetLanguage refuses a language that is not
    // offered and would never store this one.
    host::PlayerPrefs::SetString(QLXDefine::KeyLanguage, "fr");
    log->Clear();
    LingoLocalizationManager::ApplySavedLanguage();
    EXPECT_EQ(LingoLocalizationManager::Table().currentLanguage(), "en");
    EXPECT_EQ(LogCount("Kept language not offered"), 1);
    // The same language is refused when chosen directly, and the stored value from above stays as
    // it was.
    EXPECT_FALSE(LingoLocalizationManager::SetLanguage("fr"));
    EXPECT_EQ(host::PlayerPrefs::GetString(QLXDefine::KeyLanguage), "fr");  // a refused choice stores nothing
}

TEST_F(SettingPopup, TheSocialPopupHasFacebookInstagramAndDiscordAndARowOpensItsPage) {
    OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    UISettingPopup* settings = Open();
    ButtonIn(settings->gameObject(), "BtnSocial")->onClick().Invoke();
    Run(30);
    auto* social = PopupNamed<UISocialPopup>("Social");
    ASSERT_TRUE(social);
    ASSERT_EQ(social->Items().size(), 3u);
    const SocialType types[] = {SocialType::Facebook, SocialType::Instagram, SocialType::Discord};
    // Sprites are compared by pointer, so a row must use the popup's own icon object and not
    // merely a similar picture.
    const host::Sprite* icons[] = {social->SprFacebookIcon.Get(), social->SprInstagramIcon.Get(),
                                   social->SprDiscodIcon.Get()};
    const char* calls[] = {"Follow us", "Follow us", "Join us"};
    const char* pages[] = {"https://www.facebook.com/velmorooms", "https://www.instagram.com/velmorooms",
                           "https://discord.gg/velmorooms"};
    for (int i = 0; i < 3; ++i) {
        UISocialItem* row = social->Items()[i].Get();
        ASSERT_TRUE(row) << i;
        EXPECT_EQ(row->Type(), types[i]);
        EXPECT_EQ(row->Icon()->sprite(), icons[i]) << i;
        EXPECT_EQ(row->Label()->text(), calls[i]);
        EXPECT_FALSE(row->RewardItem()->gameObject()->activeSelf());
        // Cleared for each row, so that Events holds just the event of this one tap.
        fake->calls.clear();
        Tap(row->gameObject());
        EXPECT_EQ(host::Application::openedUrls().back(), pages[i]);
        // Events cuts the leading call name but keeps the closing bracket of the recorded call,
        // which is why the expected text ends in a brace and a bracket.
        EXPECT_EQ(Events(), std::vector<std::string>{"social_tap,{\"type\":\"" + QLXUtil::EnumName(types[i]) + "\"})"});
        EXPECT_FALSE(PopupNamed<UIRewardDlg>("Reward")) << "following pays nothing";
    }
    // Shown again: still three rows, their rewards hidden.
    social->OnCloseClick();
    Run(30);
    // The rows are read through the pointer from the first showing, so rows added a second time to
    // the same popup would make the count six.
    Show<UISocialPopup>(UIPopupName::Social);
    EXPECT_EQ(social->Items().size(), 3u);
    for (const auto& row : social->Items()) EXPECT_FALSE(row->RewardItem()->gameObject()->activeSelf());
}

TEST_F(SettingPopup, TheAccountPanelCopiesItsIdentifierAndSaysSo) {
    // The panel is built by hand on an empty object, so the test depends on neither a scene nor
    // the popup.
    host::GameObject* go = host::GameObject::Create("Account");
    auto* panel = go->AddComponent<UISettingSocial>();
    host::Text* label = host::DefaultControls::CreateText("Id", go->transform());
    label->SetText("player-42");
    // The panel copies the text of this label, so it has to be set before the click.
    panel->SetIdLabel(label);
    panel->OnCopyFirebaseIdClick();
    EXPECT_EQ(host::Application::systemCopyBuffer(), "player-42");
    Run(2);
    EXPECT_TRUE(AlertShown("Copied!"));
}

}  // namespace
}  // namespace velmo::testing
