/*
 * Fills one entry of the Theme tab from a theme id and passes its taps on to the tab. Setup
 * combines the player's status and progress for the theme with its config record to set the
 * picture, meter, colours, reward box and sticker. The tab should be set before Setup, because the
 * palettes come from it and the colours are left alone without it. Refresh repeats Setup with the
 * stored id, so the entry catches up with changed player data.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuThemeItem.h"

#include <string>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/UIProcessMeter.h"
#include "game/Scripts/UI/MainMenu/UIRewardBox.h"
#include "game/Scripts/UI/MainMenu/UIThemeTab.h"
#include "game/Scripts/UI/Room/UIThemePreviewImage.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/text/Format.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"

namespace velmo {

void UIMainMenuThemeItem::SetWidgets(const Widgets& w) {
    _rewardBox = w.RewardBox;
    _processMeter = w.ProcessMeter;
    _txtThemeName = w.ThemeName;
    _themePreviewImg = w.ThemePreview;
    _imgBgTitle = w.Images.BgTitle;
    _imgBg = w.Images.Bg;
    _imgBgOutline = w.Images.BgOutline;
    _imgFgPattern_0 = w.Images.FgPattern0;
    _imgFgPattern_1 = w.Images.FgPattern1;
    _specialSticker = w.SpecialSticker;
    _eventSticker = w.EventSticker;
    _btnLogSelectContent = w.LogSelectContent;
}

void UIMainMenuThemeItem::SetThemeTab(UIThemeTab* tab) { _themeTabController = tab; }

// Before the first valid Setup the id is 0, so this hides the entry.
void UIMainMenuThemeItem::Refresh() { Setup(RoomThemeId); }

void UIMainMenuThemeItem::Setup(int themeId) {
    // Returns before RoomThemeId changes, so a Refresh after hiding brings the last valid theme
    // back.
    if (themeId <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    RoomThemeId = themeId;
    const PlayerRoom* room = PlayerDatabase::IsInstanceValid() ? &PlayerDatabase::Instance()->Room() : nullptr;
    // With no player database the theme reads as InProcess with a ratio of 0, which gives the grey
    // palette and a black and white picture.
    const RoomThemeStatus status = room ? room->GetStatusOfRoomTheme(themeId) : RoomThemeStatus::InProcess;
    // Null for an id the config lacks. The colours are then skipped and the sticker counts as
    // None, while the name, picture and meter still work from the id.
    const ConfigRoomThemeRecord* theme = ConfigManager::ConfigRoomTheme().GetById(themeId);
    const std::string id = std::to_string(themeId);

    if (host::Text* name = _txtThemeName.Get())
        name->SetText(LingoLocalizationManager::GetString(id, LocalizationCategory::ConfigRoomThemeName));
    const float ratio = room ? room->GetRoomThemeProcessRatio(themeId) : 0.0f;
    if (UIThemePreviewImage* preview = _themePreviewImg.Get()) {
        preview->Setup(themeId);
        // Clears the effect an earlier theme may have left; without this a started theme could
        // stay black and white.
        preview->RemoveAllEffects();
        if (ratio == 0.0f) preview->ShowBlackWhiteEffect();
    }
    if (UIProcessMeter* meter = _processMeter.Get()) meter->Setup(ratio, UIProcessMeter::PercentText(ratio));

    // Colours: the theme's own once it is done or a room of it is; a palette the tab lacks keeps the
    // entry's colours.
    if (const UIThemeTab* tab = _themeTabController.Get(); tab && theme) {
        const UIMainMenuColor* grey = tab->GetMainColor(MainColorType::Grey);
        const UIMainMenuColor* own = tab->GetMainColor(theme->MainColor);
        if (grey) _lockedColor = *grey;
        if (own) _mainColor = *own;
        // One finished room is enough: a theme still InProcess with 1 of 10 rooms done shows its
        // own palette, and with 0 done it shows grey.
        const bool useOwn = status != RoomThemeStatus::InProcess || (room && room->GetCompletedRoomInTheme(themeId) > 0);
        if (const UIMainMenuColor* shown = useOwn ? own : grey)
            shown->ApplyTo({_imgBgTitle.Get(), _imgBg.Get(), _imgBgOutline.Get(), _imgFgPattern_0.Get(),
                            _imgFgPattern_1.Get()});
        else
            host::Debug::LogError(host::Format("No palette {0} for theme {1}: the item keeps its colours",
                                               static_cast<int>(useOwn ? theme->MainColor : MainColorType::Grey),
                                               themeId));
    }

    if (UIRewardBox* box = _rewardBox.Get()) {
        UIRewardBox::State state;
        // state has a meaning only when StateOf returns true, so an unknown status leaves the box
        // untouched and is logged.
        if (UIRewardBox::StateOf(status, state)) {
            // The Ref lets the callback notice that the entry is gone and do nothing.
            host::Ref<UIMainMenuThemeItem> self(this);
            box->Setup(state, [self] {
                if (self) self->OnRewardBoxClick();
            });
        } else {
            host::Debug::LogError(host::Format("other status: {0}", static_cast<int>(status)));
        }
    }

    const RoomThemeStickerType sticker = theme ? theme->StickerType : RoomThemeStickerType::None;
    tarn::ui::UIOxToggle* special = _specialSticker.Get();
    tarn::ui::UIOxToggle* event = _eventSticker.Get();
    switch (sticker) {
        // Hides both stickers, including one that an earlier theme left on the entry.
        case RoomThemeStickerType::None:
            if (special) special->Hide();
            if (event) event->Hide();
            break;
        case RoomThemeStickerType::Special:
            if (special) special->Show();
            break;
        case RoomThemeStickerType::Event:
            if (event) event->Show();
            break;
        default:
            host::Debug::LogError(host::Format("other sticker type: {0}", static_cast<int>(sticker)));
            break;
    }
    if (UIButtonLogSelectContent* logger = _btnLogSelectContent.Get()) logger->Setup(ContentType::RoomThemeList, id);
}

// The event is logged first, and also when the entry has no tab to handle the tap.
void UIMainMenuThemeItem::OnClick() {
    QLX::AnalyticsManager::LogEvent(AnalyticEventID::open_theme, AnalyticParam::id, std::to_string(RoomThemeId));
    if (UIThemeTab* tab = _themeTabController.Get()) tab->OnItemThemeClick(this);
}

// The box's state is not checked here; the tab receives the entry itself and can read RoomThemeId
// from it.
void UIMainMenuThemeItem::OnRewardBoxClick() {
    if (UIThemeTab* tab = _themeTabController.Get()) tab->OnItemRewardClick(this);
}

}  // namespace velmo
