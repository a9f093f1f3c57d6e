#pragma once
// The money bar from its template on the shop fixture's UI root, over a data hub of real parts.

#include "game/Scripts/UI/Money/UIMoney.h"
#include <memory>
#include <string_view>

#include "host/core/GameObject.h"
#include "host/text/LocalizationTable.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"

namespace velmo::testing {

// A popup template that shows and hides at once, with the given root name and no content.
inline host::GameObject* BuildInstantPopup(std::string_view name) {
    host::GameObject* root = host::DefaultControls::CreateUIObject(name);
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();
    host::DefaultControls::CreateImage("Overlay", root->transform());
    host::DefaultControls::CreateImage("Container", root->transform());
    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    controller->ShowBehavior.InstantAnimation = true;
    controller->HideBehavior.InstantAnimation = true;
    return root;
}

// The shop terms and the refill line.
inline void UseMoneyTerms() {
    auto table = std::make_shared<host::LocalizationTable>();
    EXPECT_TRUE(table->Load("Term\ten\tDescription\ntxtValueInTime\t{0} in {1}\t\n"));
    LingoLocalizationManager::UseTable(table);
}

class MoneyFixture : public ShopFixture {
protected:
    UIMoney* MakeBar() {
        host::Transform* canvas = uiRoot->GetComponentInChildren<host::Canvas>()->transform();
        UIMoney* bar = UIMoney::Create(canvas);
        Frames(1);
        return bar;
    }
    static bool Shown(host::RectTransform* counter) { return counter && counter->gameObject()->activeSelf(); }
};

}  // namespace velmo::testing
