#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

#include "host/core/GameObject.h"
#include "host/math/Color.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/Outline.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertManager.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

namespace tarn::ui {

namespace {

const host::Color kPaper{0xFF / 255.0f, 0xF8 / 255.0f, 0xEC / 255.0f, 1};
const host::Color kTextPrimary{0x4A / 255.0f, 0x34 / 255.0f, 0x26 / 255.0f, 1};
const host::Color kWarning{0xE5 / 255.0f, 0x60 / 255.0f, 0x4F / 255.0f, 1};

host::RectTransform* Rect(host::GameObject* go) { return RectTransformExtensions::AsRectTransform(go->transform()); }

host::RectTransform* Stretched(host::GameObject* go) {
    host::RectTransform* rt = Rect(go);
    RectTransformExtensions::FullScreen(*rt, true);
    return rt;
}

}  // namespace

void UISampleScene::RegisterTemplates(host::Templates& templates) {
    templates.Register(kAlertItemTemplate, [] { return BuildAlertItem(); });
}

host::GameObject* UISampleScene::BuildAlertItem() {
    host::GameObject* root = host::DefaultControls::CreateUIObject("AlertItem");
    Rect(root)->SetSizeDelta({440, 64});
    auto* item = root->AddComponent<UIAlertItem>();
    item->AlertNormalColor = kTextPrimary;
    item->AlertErrorColor = kWarning;

    host::GameObject* row = host::DefaultControls::CreateUIObject("Container", root->transform());
    Stretched(row);
    auto* layout = row->AddComponent<host::HorizontalLayoutGroup>();
    layout->SetChildAlignment(host::TextAnchor::MiddleCenter);
    layout->SetSpacing(8);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    item->Container = row->transform();

    // The templates of one line and one icon; hidden, copied for each element shown.
    host::Text* line = host::DefaultControls::CreateText("AlertMessage", row->transform());
    line->SetFontSize(26);
    line->SetAlignment(host::TextAnchor::MiddleCenter);
    line->SetColor(kTextPrimary);
    // A paper-coloured rim keeps the text readable over any screen.
    auto* rim = line->gameObject()->AddComponent<host::Outline>();
    rim->SetEffectColor(kPaper);
    rim->SetEffectDistance({2, -2});
    line->SetRaycastTarget(false);
    line->gameObject()->SetActive(false);
    item->AlertMessage = line;

    host::Image* icon = host::DefaultControls::CreateImage("AlertIcon", row->transform());
    auto* size = icon->gameObject()->AddComponent<host::LayoutElement>();
    size->SetPreferredWidth(40);
    size->SetPreferredHeight(40);
    icon->SetRaycastTarget(false);
    icon->gameObject()->SetActive(false);
    item->AlertIcon = icon;
    return root;
}

UIManager* UISampleScene::Build(host::GameObject& uiRoot, host::Transform& canvas) {
    auto* manager = uiRoot.AddComponent<UIManager>();

    // Toasts rise from 20 px above the middle; the layer takes no clicks.
    host::GameObject* toasts = host::DefaultControls::CreateUIObject("Toasts", &canvas);
    Stretched(toasts);
    host::GameObject* hidden = host::DefaultControls::CreateUIObject("Templates", &canvas);
    hidden->SetActive(false);
    auto* alerts = uiRoot.AddComponent<UIAlertManager>();
    alerts->alertContainer = toasts->transform();
    host::GameObject* toast = host::Object::Instantiate(kAlertItemTemplate, hidden->transform());
    if (toast) alerts->alertItemTemplate = toast->GetComponent<UIAlertItem>();

    // Drawn last: over everything, it takes every click while loading.
    host::Image* blocker = host::DefaultControls::CreateImage("Loading", &canvas);
    host::RectTransform* blockerRect = Stretched(blocker->gameObject());
    blocker->SetColor({0, 0, 0, 0.45f});
    host::Text* label = host::DefaultControls::CreateText("Label", blockerRect);
    host::RectTransform* labelRect = Rect(label->gameObject());
    labelRect->SetSizeDelta({400, 60});
    label->SetFontSize(28);
    label->SetAlignment(host::TextAnchor::MiddleCenter);
    label->SetColor({1, 1, 1, 1});
    label->SetText("Loading...");
    label->SetRaycastTarget(false);
    manager->loadingObject = blockerRect;
    return manager;
}

}  // namespace tarn::ui
