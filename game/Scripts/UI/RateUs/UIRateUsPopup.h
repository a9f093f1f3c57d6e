#pragma once
// UIRateUsPopup: the popup "RateUs": five stars and a rate button. Five stars open the app's store page
// and remember that the player rated ("rate_us"), so nobody asks again; fewer open the bug report form.
// The popup is made once and keeps the last rating (5 at first) between showings.
//
//   UIManager::ShowPopup("RateUs");

#include "host/ui/Image.h"
#include <vector>

#include "host/assets/Sprite.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class UIRateUsPopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "RateUsPopup";

    // The popup's template: title, five stars, rate and later buttons, for the portrait window.
    static host::GameObject* BuildTemplate();

    // Template data.
    void SetStars(std::vector<host::Image*> stars);
    host::Ref<host::Sprite> _starClock;   // unlit
    host::Ref<host::Sprite> _starUnlock;  // lit

    void OnShowing() override;
    // Lights stars 1 to star.
    void OnStarClick(int star);
    void OnRateClick();
    void OnExitClick();

    int Star() const { return _star; }
    host::Image* StarImage(int index) const;

private:
    int _star = 5;
    std::vector<host::Ref<host::Image>> _lstStar;
};

}  // namespace velmo
