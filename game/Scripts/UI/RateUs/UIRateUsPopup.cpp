/*
 * Asks the player for a rating and sends the answer one of two ways. The star buttons only change
 * _star and the sprites; the rate button then reads _star and either opens the store page or hands
 * over to the bug report form. Nothing resets _star at a showing, so the stars drawn and the
 * rating stored stay in step from one showing to the next. Showing, rating and leaving each log an
 * analytics event.
 */
#include "game/Scripts/UI/RateUs/UIRateUsPopup.h"

#include <string>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "game/Scripts/Utils/IUserReportingController.h"
#include "host/device/StorePage.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {

// The order of the list is the rating: index 0 is star 1. A second call replaces the earlier
// stars.
void UIRateUsPopup::SetStars(std::vector<host::Image*> stars) {
    _lstStar.clear();
    for (host::Image* star : stars) _lstStar.emplace_back(star);
}

// The index counts from 0, unlike the star numbers passed to OnStarClick. Out of range gives null.
host::Image* UIRateUsPopup::StarImage(int index) const {
    if (index < 0 || index >= static_cast<int>(_lstStar.size())) return nullptr;
    return _lstStar[static_cast<std::size_t>(index)].Get();
}

void UIRateUsPopup::OnShowing() {
    UIPopup::OnShowing();
    QLX::AnalyticsManager::LogEvent(QLXUtil::EnumName(AnalyticEventID::rate_display));
}

// Every star is redrawn, so a lower rating also puts out those above it: a click on 3 lights 1 to
// 3 and gives 4 and 5 the unlit sprite. Nothing is sent until the rate button is pressed.
void UIRateUsPopup::OnStarClick(int star) {
    _star = star;
    for (int i = 1; i <= static_cast<int>(_lstStar.size()); ++i)
        if (host::Image* image = _lstStar[static_cast<std::size_t>(i - 1)].Get())
            image->SetSprite(star < i ? _starClock : _starUnlock);
}

// The popup closes on both paths, and also when there is no report controller to take a lower
// rating.
void UIRateUsPopup::OnRateClick() {
    QLX::AnalyticsManager::LogEvent(QLXUtil::EnumName(AnalyticEventID::rate_submit));
    if (_star == 5) {
        host::StorePage::Instance().OpenAppPage();
        // Written only on the five-star path, so after a lower rating or "later" the player does
        // not count as having rated.
        host::PlayerPrefs::SetInt(QLXDefine::KeyRateUs, 1);
    } else if (IUserReportingController::IsInstanceValid()) {
        IUserReportingController::Instance()->OnBugClick();
    }
    OnCloseClick();
}

// Leaves _star and the rated mark untouched.
void UIRateUsPopup::OnExitClick() {
    QLX::AnalyticsManager::LogEvent(QLXUtil::EnumName(AnalyticEventID::rate_later));
    OnCloseClick();
}

host::GameObject* UIRateUsPopup::BuildTemplate() {
    using L = SceneLook;
    host::GameObject* root = host::DefaultControls::CreateUIObject("RateUs");
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();
    L::Stretch(root);

    host::Image* overlay = host::DefaultControls::CreateImage("Overlay", root->transform());
    overlay->SetColor({0, 0, 0, 0.55f});
    L::Stretch(overlay->gameObject());

    host::Image* panel = L::Panel("Container", root->transform());
    L::Place(panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {460, 380});
    host::Transform* box = panel->transform();
    host::Text* title = L::Label("Title", box, 32, L::kTitle);
    // Two lines where the question is long; a longer one shrinks rather than spill.
    L::Place(title->gameObject(), {0.5f, 1}, {0, -64}, {412, 84});
    title->SetResizeTextForBestFit(true);
    title->SetResizeTextMinSize(22);
    title->SetResizeTextMaxSize(32);
    title->SetText(LingoLocalizationManager::GetString("txtRateUs", LocalizationCategory::SceneMenu));

    // The component comes before the buttons because their handlers capture a Ref to it.
    auto* popup = root->AddComponent<UIRateUsPopup>();
    const host::Ref<UIRateUsPopup> self(popup);
    std::vector<host::Image*> stars;
    for (int i = 1; i <= 5; ++i) {
        host::Button* star = L::Button("Star " + std::to_string(i), "", box, {1, 1, 1, 1}, 20);
        // Star 3 sits in the middle: the centres run from -160 to 160 in steps of 80, which leaves
        // 12 between stars 68 wide.
        L::Place(star->gameObject(), {0.5f, 0.5f}, {static_cast<float>((i - 3) * 80), 20}, {68, 68});
        auto* image = star->GetComponent<host::Image>();
        // The skin's lit star on a clear face: the rating starts at five.
        tarn::ui::UISkin::Icon(*image, "star_on");
        image->SetPreserveAspect(true);
        stars.push_back(image);
        // The star number is captured by value, so each button keeps its own.
        star->onClick().Subscribe([self, i] {
            if (self) self->OnStarClick(i);
        });
    }
    popup->SetStars(std::move(stars));
    // Both sprites are needed before the first star click, which picks between them.
    popup->_starClock = tarn::ui::UISkin::Current().Sprite("star_off");
    popup->_starUnlock = tarn::ui::UISkin::Current().Sprite("star_on");

    host::Button* rate = L::Button("Rate", LingoLocalizationManager::GetString("txtRate", LocalizationCategory::SceneMenu), box, L::kPrimary, 26);
    // Centred at 100 and -100 with a width of 180, the two buttons leave a gap of 20 in the
    // middle.
    L::Place(rate->gameObject(), {0.5f, 0}, {100, 64}, {180, 64});
    rate->onClick().Subscribe([self] {
        if (self) self->OnRateClick();
    });
    host::Button* later = L::Button("Later", LingoLocalizationManager::GetString("txtLater", LocalizationCategory::SceneMenu), box, L::kSecondary, 26);
    L::Place(later->gameObject(), {0.5f, 0}, {-100, 64}, {180, 64});
    later->onClick().Subscribe([self] {
        if (self) self->OnExitClick();
    });

    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    controller->ShowBehavior.Animation.Fade.Enabled = true;
    controller->ShowBehavior.Animation.Fade.Duration = 0.2f;
    controller->HideBehavior.Animation.Fade.Enabled = true;
    controller->HideBehavior.Animation.Fade.Duration = 0.15f;
    return root;
}

}  // namespace velmo
