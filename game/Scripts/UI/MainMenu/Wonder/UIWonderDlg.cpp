/*
 * Builds the wonder message popup with four overlapping panels and three buttons, and on a showing
 * turns on the panel and buttons that fit the parameter's mode. BuildTemplate writes the texts
 * that stay the same and wires the clicks; OnShowing fills in the title, turn or time. Continue,
 * OK, close and the back key share one path, which closes the popup and then runs the Continue
 * action. The two switches act on the audio manager's mute flags, which OnShowing reads back when
 * the pause panel opens.
 */
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"

#include <string>

#include "game/Scripts/Audio/AudioName.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderPopupLook.h"
#include "host/core/Debug.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/Utils/DateUtils.h"

namespace velmo {

namespace {

using L = SceneLook;
using Role = tarn::ui::UISkin::Role;
constexpr float kMusicVolume = 0.3f;

std::string Term(std::string_view key) { return LingoLocalizationManager::GetString(key, LocalizationCategory::ConfigWonderName); }

constexpr auto SetShown = &UIWonderPopupLook::SetShown;

void SetText(const host::Ref<host::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void PlayTap(tarn::audio::AudioManager* audio) {
    if (audio) audio->PlaySFX(CellConverter::KeyText(QLX::AudioName::TapButton));
}

// A switch row: the label on the left, a box with its check mark on the right.
host::Toggle* SwitchRow(host::Transform* parent, std::string_view name, const std::string& label, float y) {
    // The row is 300 wide around its centre: the label spans -150 to 50 and the box 78 to 142, so
    // the two do not meet.
    host::GameObject* row = UIWonderPopupLook::AddGroup(parent, name, {0, y}, {300, 64});
    host::Image* hit = row->AddComponent<host::Image>();  // the whole row takes the tap
    hit->SetColor({1, 1, 1, 0});
    host::Text* text = UIWonderPopupLook::AddText(row->transform(), "Label", 26, {-50, 0}, {200, 56});
    text->SetText(label);
    text->SetAlignment(host::TextAnchor::MiddleLeft);
    host::Image* box = host::DefaultControls::CreateImage("Box", row->transform());
    L::Place(box->gameObject(), {0.5f, 0.5f}, {110, 0}, {64, 48});
    box->SetColor(L::kBorder);
    host::Image* check = host::DefaultControls::CreateImage("On", box->transform());
    L::Place(check->gameObject(), {0.5f, 0.5f}, {0, 0}, {52, 36});
    check->SetColor(L::kPrimary);
    check->SetRaycastTarget(false);
    host::Text* on = L::Label("OnMark", check->transform(), 22, {1, 1, 1, 1});
    L::Stretch(on->gameObject());
    on->SetText("ON");
    auto* toggle = row->AddComponent<host::Toggle>();
    toggle->SetTargetGraphic(box);
    toggle->SetGraphic(check);
    return toggle;
}

}  // namespace

std::string UIWonderDlg::OpenInText(int seconds) {
    const auto [hours, minutes] = tarn::utils::DateUtils::GetHourMinute(seconds);
    // A wait whose hours and minutes both come out as 0 reads "1m", so the popup does not show "0h
    // 0m". Otherwise both parts are written even when one is 0: 300 seconds gives "0h 5m".
    if (hours == 0 && minutes == 0) return "1m";
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

void UIWonderDlg::OnShowing() {
    UIPopup::OnShowing();
    const auto param = ParameterAs<Param>();
    if (!param) {
        host::Debug::LogError("UIWonderDlg: shown without its parameter");
        return;
    }
    const Mode mode = param->Mode;
    // Each panel is set on every showing, the hidden ones included, because an earlier showing may
    // have used another mode and the panels overlap.
    SetShown(w_.containerPause, mode == Mode::Pause);
    SetShown(w_.containerCompletedTurn, mode == Mode::CompletedTurn);
    SetShown(w_.containerOpenIn, mode == Mode::OpenIn);
    SetShown(w_.containerComeBack, mode == Mode::Comback);
    // Opens-in only tells; the others ask where to go.
    if (w_.btnContinue) w_.btnContinue->gameObject()->SetActive(mode != Mode::OpenIn);
    if (w_.btnBackToHome) w_.btnBackToHome->gameObject()->SetActive(mode != Mode::OpenIn);
    if (w_.btnOk) w_.btnOk->gameObject()->SetActive(mode == Mode::OpenIn);
    const std::string turn = std::to_string(param->Turn);
    switch (mode) {
        case Mode::Pause: {
            SetText(w_.txtTitle, Term("txtPaused"));
            tarn::audio::AudioManager* audio = tarn::audio::AudioManager::Instance();
            // A plain set would fire onValueChanged, which BuildTemplate wires to the mute
            // handlers, so merely opening the pause panel would flip the sound. Without an audio
            // manager both switches show as on.
            if (w_.toggleMusic) w_.toggleMusic->SetIsOnWithoutNotify(!audio || !audio->IsMuteMusic());
            if (w_.toggleSoundEffect) w_.toggleSoundEffect->SetIsOnWithoutNotify(!audio || !audio->IsMuteSfx());
            break;
        }
        case Mode::CompletedTurn:
            SetText(w_.txtTitle, Term("txtTurnCompleted"));
            SetText(w_.txtCompletedTurnNumber, turn);
            SetText(w_.txtNextTurn, Term("txtTurn"));
            break;
        case Mode::OpenIn:
            SetText(w_.txtTitle, Term("txtNextWonder"));
            SetText(w_.txtOpenInTime, OpenInText(param->TimeOpenIn));
            break;
        case Mode::Comback:
            SetText(w_.txtTitle, Term("txtWelcomeBack"));
            SetText(w_.txtTurnComeBackLabel, Term("txtTurn"));
            SetText(w_.txtTurnComeBackNumber, turn);
            break;
    }
}

void UIWonderDlg::OnContinueClick() {
    const auto param = ParameterAs<Param>();
    // The base class is named because this class's OnCloseClick calls OnContinueClick, and a plain
    // call would recurse without end. The parameter is fetched first, so the action stays alive
    // while the popup shuts.
    UIPopup::OnCloseClick();
    if (param && param->Continue) param->Continue();
}

void UIWonderDlg::OnBackToHomeClick() {
    const auto param = ParameterAs<Param>();
    // The base close again: the override would run the Continue action as well as this one.
    UIPopup::OnCloseClick();
    if (param && param->BackToHome) param->BackToHome();
}

bool UIWonderDlg::OnBackClick() {
    OnContinueClick();
    return true;
}

void UIWonderDlg::OnToggleMusicClick() {
    tarn::audio::AudioManager* audio = tarn::audio::AudioManager::Instance();
    PlayTap(audio);
    if (!audio) return;
    // The new state comes from the manager's mute flag, not from the switch's own value: muted
    // becomes unmuted and the reverse. The two agree because OnShowing sets the switch from the
    // same flag.
    const bool wasMuted = audio->IsMuteMusic();
    audio->MuteMusic(!wasMuted);
    if (!wasMuted) return;
    const VelmoSceneManager* scenes = VelmoSceneManager::Instance();
    const std::string scene = scenes ? scenes->CurrentScene() : std::string();
    host::Debug::LogError("scene name: " + scene);
    // Reached only after an unmute. The track follows the current scene: Menu in the menu scene,
    // Gameplay in the room scene. In another scene the music is unmuted but no track is started
    // here.
    if (scene == CellConverter::KeyText(QLXDefine::SceneName::scene_menu))
        audio->PlayMusic(CellConverter::KeyText(QLX::AudioName::Menu), kMusicVolume);
    else if (scene == CellConverter::KeyText(QLXDefine::SceneName::scene_room))
        audio->PlayMusic(CellConverter::KeyText(QLX::AudioName::Gameplay), kMusicVolume);
}

void UIWonderDlg::OnToggleSoundEffectClick() {
    tarn::audio::AudioManager* audio = tarn::audio::AudioManager::Instance();
    PlayTap(audio);
    // The tap above is asked for under the old setting, so switching effects off comes after its
    // own click sound.
    if (audio) audio->MuteSfx(!audio->IsMuteSfx());
}

host::GameObject* UIWonderDlg::BuildTemplate() {
    UIWonderPopupLook::Frame frame = UIWonderPopupLook::BuildFrame(kTemplateName, {440, 400});
    host::Transform* panel = frame.panel;
    Widgets w;
    w.txtTitle = frame.title;
    // The four panels take the same 400 x 220 area centred at (0, 40) and start inactive, so none
    // shows until OnShowing picks one.
    const auto container = [panel](std::string_view name) {
        host::GameObject* go = UIWonderPopupLook::AddGroup(panel, name, {0, 40}, {400, 220});
        go->SetActive(false);
        return go;
    };

    host::GameObject* pause = container("ContainerPause");
    w.containerPause = pause;
    w.txtContentPause = UIWonderPopupLook::AddText(pause->transform(), "Content", 22, {0, 70}, {380, 56});
    w.txtContentPause->SetText(Term("txtPauseContent"));
    w.txtContentPause->SetColor(L::kTextSecondary);
    // Each row is 64 high; centres at 0 and -72 leave 8 between them, and the lower row ends at
    // -104, inside the container's bottom edge at -110.
    w.toggleMusic = SwitchRow(pause->transform(), "ToggleMusic", Term("txtMusic"), 0);
    w.toggleSoundEffect = SwitchRow(pause->transform(), "ToggleSound", Term("txtSound"), -72);

    host::GameObject* done = container("ContainerCompletedTurn");
    w.containerCompletedTurn = done;
    w.txtContentCompletedTurn = UIWonderPopupLook::AddText(done->transform(), "Content", 22, {0, 70}, {380, 64});
    w.txtContentCompletedTurn->SetText(Term("txtTurnCompletedContent"));
    w.txtNextTurn = UIWonderPopupLook::AddText(done->transform(), "NextTurn", 28, {-40, -10}, {140, 56});
    w.txtCompletedTurnNumber = UIWonderPopupLook::AddText(done->transform(), "Number", 56, {60, -10}, {100, 72});
    w.txtCompletedTurnNumber->SetColor(L::kPrimary);

    host::GameObject* openIn = container("ContainerOpenIn");
    w.containerOpenIn = openIn;
    w.txtOpenInLabel = UIWonderPopupLook::AddText(openIn->transform(), "Label", 22, {0, 50}, {380, 56});
    w.txtOpenInLabel->SetText(Term("txtOpenInLabel"));
    w.txtOpenInTime = UIWonderPopupLook::AddText(openIn->transform(), "Time", 48, {0, -20}, {320, 72});
    w.txtOpenInTime->SetColor(L::kSecondary);

    host::GameObject* back = container("ContainerComeBack");
    w.containerComeBack = back;
    w.txtContentComeBack = UIWonderPopupLook::AddText(back->transform(), "Content", 22, {0, 70}, {380, 64});
    w.txtContentComeBack->SetText(Term("txtComeBackContent"));
    w.txtTurnComeBackLabel = UIWonderPopupLook::AddText(back->transform(), "TurnLabel", 28, {-40, -10}, {140, 56});
    w.txtTurnComeBackNumber = UIWonderPopupLook::AddText(back->transform(), "TurnNumber", 56, {60, -10}, {100, 72});
    w.txtTurnComeBackNumber->SetColor(L::kPrimary);

    // Back and Continue are 188 wide at -104 and 104, so they span -198 to -10 and 10 to 198, with
    // 20 between them in a 440 panel. OK takes the middle of the same row, across both, which
    // works because OnShowing does not show it together with them.
    w.btnBackToHome = UIWonderPopupLook::AddButton(panel, "BtnBackToHome", Term("txtBackToHome"), Role::Secondary, {-104, -140});
    w.btnContinue = UIWonderPopupLook::AddButton(panel, "BtnContinue", Term("txtContinue"), Role::Primary, {104, -140});
    w.btnOk = UIWonderPopupLook::AddButton(panel, "BtnOk", "OK", Role::Primary, {0, -140});

    auto* dlg = frame.root->AddComponent<UIWonderDlg>();
    dlg->Bind(w);
    UIWonderPopupLook::OnClick(w.btnContinue.Get(), dlg, &UIWonderDlg::OnContinueClick);
    UIWonderPopupLook::OnClick(w.btnOk.Get(), dlg, &UIWonderDlg::OnContinueClick);
    UIWonderPopupLook::OnClick(w.btnBackToHome.Get(), dlg, &UIWonderDlg::OnBackToHomeClick);
    // A tap changes the switch first and then reaches the handler; the bool is dropped because the
    // handler inverts the mute flag instead. The reference is tested so that a late event does not
    // call a popup that is gone.
    const host::Ref<UIWonderDlg> self(dlg);
    w.toggleMusic->onValueChanged().Subscribe(dlg, [self](bool) {
        if (self) self->OnToggleMusicClick();
    });
    w.toggleSoundEffect->onValueChanged().Subscribe(dlg, [self](bool) {
        if (self) self->OnToggleSoundEffectClick();
    });
    return frame.root;
}

}  // namespace velmo
