#pragma once
// The menu's cards fixture with the rate-us popup registered as the game registers it, shown and hidden
// without animation.

#include "game/Scripts/UI/RateUs/UIRateUsPopup.h"
#include "tests/game/Scripts/UI/MainMenu/MenuCardsFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"

namespace velmo::testing {

class RateUsFixture : public MenuCardsFixture {
protected:
    RateUsFixture() {
        engine->templates().Register(UIRateUsPopup::kTemplateName, [] {
            host::GameObject* root = UIRateUsPopup::BuildTemplate();
            auto* controller = root->GetComponent<tarn::ui::UIPopupController>();
            controller->ShowBehavior.InstantAnimation = true;
            controller->HideBehavior.InstantAnimation = true;
            return root;
        });
        popupManager()->database.database.push_back({"RateUs", UIRateUsPopup::kTemplateName});
    }
    UIRateUsPopup* OpenRateUs() {
        tarn::ui::UIManager::ShowPopup("RateUs");
        Run(2);
        return dynamic_cast<UIRateUsPopup*>(popupManager()->GetPopup("RateUs"));
    }
};

}  // namespace velmo::testing
