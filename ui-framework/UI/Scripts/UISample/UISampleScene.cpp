/*
 * Builds the sample UI in code: small helpers make rects, labels and skinned buttons, and the
 * Build functions join them into object trees and fill in the fields of the components they add.
 * RegisterTemplates has to run before Build, because Build instantiates the alert item by its
 * template name at once, while the message box is only linked by name. Components are added before
 * the fields they use are set, so the trees must be finished before anything in them wakes.
 * Creation order is also drawing order among siblings, so moving a block can change what covers
 * what.
 */
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "host/core/GameObject.h"
#include "host/math/Color.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/Audio/Scripts/AudioName.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertManager.h"
#include "ui-framework/UI/Scripts/UIButton/UIButton.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/UI/Scripts/UISample/UISamplePanel.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggle.h"
#include "ui-framework/UI/Scripts/UIToggle/UIOxToggleGroup.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

namespace tarn::ui {

namespace {

using Role = UISkin::Role;
constexpr host::Color kTextPrimary = UISkin::kTextPrimary;

host::RectTransform* Rect(host::GameObject* go) {
    return RectTransformExtensions::AsRectTransform(go->transform());
}

host::RectTransform* Stretched(host::GameObject* go) {
    host::RectTransform* rt = Rect(go);
    RectTransformExtensions::FullScreen(*rt, true);
    return rt;
}

// A rect child of `parent`, size w x h, its centre (x, y) from the parent's centre.
host::RectTransform* Centered(host::GameObject* go, float x, float y, float w, float h) {
    host::RectTransform* rt = Rect(go);
    // With both anchors on one point, the size delta is the full size and the anchored position is
    // the pivot's offset from that point. Without these three lines w, h, x and y would depend on
    // the anchors the object was created with.
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

// The skin's panel. Children added later are drawn over it.
host::Image* Panel(std::string_view name, host::Transform* parent) {
    host::Image* panel = host::DefaultControls::CreateImage(name, parent);
    UISkin::Panel(*panel);
    return panel;
}

host::Text* Label(std::string_view name, host::Transform* parent, int size, host::Color color) {
    host::Text* text = host::DefaultControls::CreateText(name, parent);
    text->SetFontSize(size);
    text->SetAlignment(host::TextAnchor::MiddleCenter);
    text->SetColor(color);
    // Keeps the text from catching a pointer meant for what lies behind it.
    text->SetRaycastTarget(false);
    return text;
}

// A button of its role with a white label; it plays the tap sound on every click and shrinks while held.
UIButton* MakeButton(host::Transform* parent, std::string_view name, const std::string& label, Role role,
                     float x, float y, float w, float h, std::function<void()> onClick = {}) {
    host::Button* toolkit = host::DefaultControls::CreateButton(name, parent);
    Centered(toolkit->gameObject(), x, y, w, h);
    if (auto* text = toolkit->gameObject()->GetComponentInChildren<host::Text>(true)) {
        text->SetText(label);
        text->SetFontSize(24);
        text->SetAlignment(host::TextAnchor::MiddleCenter);
    }
    // The skin must come before the lookup below: UISkin::Button ends in PressFeedback, which adds
    // a UIButton when the object has none. It also turns the label white.
    UISkin::Button(*toolkit, role);
    UIButton* button = toolkit->GetComponent<UIButton>();
    button->OnClick.Enabled = true;
    button->OnClick.OnTrigger.AudioName = audio::ToString(audio::AudioName::TapButton);
    // Without an onClick the action stays unset for someone else to fill: UISamplePanel::Awake
    // does so for the sample panel's buttons. The sound above is set either way.
    if (onClick)
        button->OnClick.OnTrigger.SetAction([onClick = std::move(onClick)](host::GameObject*) { onClick(); });
    return button;
}

// One button of a message box row. A null handler builds the button without an action.
struct RowButton {
    std::string label;
    Role role;
    void (UIMessageBox::*handler)();
};

}  // namespace

void UISampleScene::RegisterTemplates(host::Templates& templates) {
    templates.Register(kAlertItemTemplate, [] { return BuildAlertItem(); });
    // BuildMessageBox is overloaded; the lambda settles on the one that uses the framework's own
    // box.
    templates.Register(kMessageBoxTemplate, [] { return BuildMessageBox(); });
}

host::GameObject* UISampleScene::BuildAlertItem() {
    host::GameObject* root = host::DefaultControls::CreateUIObject("AlertItem");
    Rect(root)->SetSizeDelta({440, 72});
    // The box on its shadow is the toast's own graphic, so it fades with the text.
    host::Image* box = root->AddComponent<host::Image>();
    UISkin::AlertBox(*box);
    box->SetRaycastTarget(false);
    auto* item = root->AddComponent<UIAlertItem>();
    item->AlertNormalColor = kTextPrimary;
    item->AlertErrorColor = UISkin::kWarningText;

    // Inside the box, clear of its border and of the shadow below it.
    host::GameObject* row = host::DefaultControls::CreateUIObject("Container", root->transform());
    host::RectTransform* rowRect = Stretched(row);
    // The offsets cut the 440 x 72 root down to 400 x 54: 20 off each side, 12 off the bottom and
    // 6 off the top. A 40-high icon still fits.
    rowRect->SetOffsetMin({20, 12});
    rowRect->SetOffsetMax({-20, -6});
    auto* layout = row->AddComponent<host::HorizontalLayoutGroup>();
    layout->SetChildAlignment(host::TextAnchor::MiddleCenter);
    layout->SetSpacing(8);
    // The group sizes its children by their preferred sizes but gives them no spare room, so a
    // short line and its icon stay side by side and are centred as one block. With force expand
    // on, they would drift apart.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    item->Container = row->transform();

    // The templates of one line and one icon; hidden, copied for each element shown.
    host::Text* line = host::DefaultControls::CreateText("AlertMessage", row->transform());
    line->SetFontSize(22);
    line->SetAlignment(host::TextAnchor::MiddleCenter);
    line->SetColor(kTextPrimary);
    line->SetResizeTextForBestFit(true);  // a long message shrinks inside the box
    line->SetResizeTextMinSize(16);
    line->SetResizeTextMaxSize(22);
    line->SetRaycastTarget(false);
    line->gameObject()->SetActive(false);
    item->AlertMessage = line;

    host::Image* icon = host::DefaultControls::CreateImage("AlertIcon", row->transform());
    // The row controls its children's sizes, so the icon gets its 40 x 40 from this element,
    // whatever the size of the sprite put on it.
    auto* size = icon->gameObject()->AddComponent<host::LayoutElement>();
    size->SetPreferredWidth(40);
    size->SetPreferredHeight(40);
    icon->SetRaycastTarget(false);
    icon->gameObject()->SetActive(false);
    item->AlertIcon = icon;
    return root;
}

host::GameObject* UISampleScene::BuildMessageBox() {
    return BuildMessageBox([](host::GameObject& root) { return root.AddComponent<UIMessageBox>(); });
}

host::GameObject* UISampleScene::BuildMessageBox(const MessageBoxMaker& makeBox) {
    host::GameObject* root = host::DefaultControls::CreateUIObject("MessageBox");
    Stretched(root);
    // As a canvas of its own, the popup also needs its own raycaster, or its buttons would get no
    // clicks.
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();

    // Made before the panel, so it lies under it and dims only what is behind the box.
    host::Image* overlay = host::DefaultControls::CreateImage("Overlay", root->transform());
    Stretched(overlay->gameObject());
    overlay->SetColor({0, 0, 0, 0.55f});

    host::Image* panel = Panel("Container", root->transform());
    Centered(panel->gameObject(), 0, 0, 480, 400);
    // The box must exist before the labels and rows, which are stored in its fields below. A maker
    // has to return the component it added and not null, because the result is used as it is.
    UIMessageBox* box = makeBox(*root);
    // Heights inside the 400-high panel, which runs from 200 to -200: the title covers 168 to 112,
    // the body 100 to -68 and the rows -100 to -172. All three are 432 wide, which leaves 24 on
    // each side. A taller title or body needs the others moved.
    host::Text* title = Label("Title", panel->transform(), 36, kTextPrimary);
    Centered(title->gameObject(), 0, 140, 432, 56);
    box->TitleLabel = title;
    host::Text* body = Label("Message", panel->transform(), 22, kTextPrimary);
    Centered(body->gameObject(), 0, 16, 432, 168);
    body->SetResizeTextForBestFit(true);
    body->SetResizeTextMinSize(16);
    body->SetResizeTextMaxSize(22);
    box->MessageLabel = body;

    // Six rows in one group; all start hidden, so a box without a parameter has no buttons.
    host::GameObject* rows = host::DefaultControls::CreateUIObject("Rows", panel->transform());
    Centered(rows, 0, -136, 432, 72);
    auto* group = rows->AddComponent<UIOxToggleGroup>();
    // The click handlers capture this Ref instead of the raw pointer, so each click checks for the
    // box before calling it.
    const host::Ref<UIMessageBox> self(box);
    // The index ties this table, kRowNames and the box's ButtonRows together, so all three must
    // keep the same order, and a new row needs an entry in both tables and a larger kRowCount.
    const std::array<std::vector<RowButton>, UIMessageBox::kRowCount> layout{{
        {{"OK", Role::Primary, &UIMessageBox::OnOKClick}},
        {{"OK", Role::Primary, &UIMessageBox::OnOKClick}, {"Cancel", Role::Warning, &UIMessageBox::OnCancelClick}},
        {{"Yes", Role::Primary, &UIMessageBox::OnYesClick}, {"No", Role::Warning, &UIMessageBox::OnNoClick}},
        {{"Watch ad", Role::Primary, nullptr}, {"No thanks", Role::Secondary, nullptr}},
        {{"Watch ad", Role::Primary, nullptr}, {"Buy", Role::Secondary, nullptr}},
        {{"OK", Role::Primary, &UIMessageBox::OnOKClick}, {"Cancel", Role::Warning, &UIMessageBox::OnCancelClick}},
    }};
    static constexpr std::array<const char*, UIMessageBox::kRowCount> kRowNames{
        "OK", "OK_Cancel", "Yes_No", "AutoAds", "AdsOrBuy", "OK_Cancel_Findout"};
    for (std::size_t r = 0; r < layout.size(); ++r) {
        host::GameObject* row = host::DefaultControls::CreateUIObject(kRowNames[r], rows->transform());
        Stretched(row);
        // Two buttons are 196 wide with centres 216 apart, a gap of 20: x starts at -216 * (2 - 1)
        // / 2 = -108 and goes on to 108, so the outer edges are at -206 and 206, inside the
        // 432-wide row. A single button is 200 wide and x starts at 0. Three would not fit these
        // numbers.
        const float width = layout[r].size() == 1 ? 200 : 196;
        const float step = 216;
        float x = -step * (static_cast<float>(layout[r].size()) - 1) / 2;
        for (const RowButton& b : layout[r]) {
            std::function<void()> onClick;
            // The two ad rows are answered by the game's own box.
            if (b.handler)
                onClick = [self, handler = b.handler] {
                    if (UIMessageBox* m = self.Get()) (m->*handler)();
                };
            MakeButton(row->transform(), b.label, b.label, b.role, x, 0, width, 64, std::move(onClick));
            x += step;
        }
        auto* toggle = row->AddComponent<UIOxToggle>();
        toggle->group = group;
        row->SetActive(false);
        box->ButtonRows[r] = toggle;
    }

    auto* controller = root->AddComponent<UIPopupController>();
    animation::UIAnimation& show = controller->ShowBehavior.Animation;
    show.Move.Enabled = true;
    show.Move.UseCustomFromAndTo = true;
    // On a screen 960 high the lower edge is 480 below the middle. Moved down by 720, the 400-high
    // panel has its top at -720 + 200 = -520, just out of sight. A taller panel needs a larger
    // distance, here and in the hide move. OutBack runs a little past the end and settles back.
    show.Move.From = {0, -720, 0};
    show.Move.To = {0, 0, 0};
    show.Move.Ease = host::Ease::OutBack;
    show.Move.Duration = 0.3f;
    animation::UIAnimation& hide = controller->HideBehavior.Animation;
    hide.Move.Enabled = true;
    hide.Move.UseCustomFromAndTo = true;
    // The show move in reverse, in half the time: it starts where the other ends, and InBack pulls
    // back slightly before the drop. Keep the two pairs of positions matched, or the box jumps
    // when it starts to hide.
    hide.Move.From = {0, 0, 0};
    hide.Move.To = {0, -720, 0};
    hide.Move.Ease = host::Ease::InBack;
    hide.Move.Duration = 0.15f;
    return root;
}

host::GameObject* UISampleScene::BuildPanel(host::Transform& parent) {
    host::Image* panel = Panel("Sample Panel", &parent);
    Centered(panel->gameObject(), 0, -270, 400, 272);
    // The component is added while its button fields are still empty, and its Awake wires just the
    // buttons it finds. The call therefore belongs in a build scope, which holds Awake back until
    // the fields below are set.
    auto* sample = panel->gameObject()->AddComponent<UISamplePanel>();
    sample->OpenPopupButton =
        MakeButton(panel->transform(), "Open Popup", "Open message box", Role::Primary, 0, 80, 320, 64);
    sample->ShowLoadingButton =
        MakeButton(panel->transform(), "Show Loading", "Show loading", Role::Secondary, 0, 0, 320, 64);
    sample->ShowAlertButton =
        MakeButton(panel->transform(), "Show Alert", "Show alert", Role::Warning, 0, -80, 320, 64);
    return panel->gameObject();
}

UIManager* UISampleScene::Build(host::GameObject& uiRoot, host::Transform& canvas) {
    auto* manager = uiRoot.AddComponent<UIManager>();

    // The canvas layers are stacked in the order they are made: popups, then toasts over them,
    // then the loading blocker.
    host::GameObject* popupLayer = host::DefaultControls::CreateUIObject("Popups", &canvas);
    Stretched(popupLayer);
    auto* popups = uiRoot.AddComponent<UIPopupManager>();
    popups->popupsContainer = popupLayer->transform();
    // Links the popup name that UISamplePanel asks for to the template name used in
    // RegisterTemplates.
    popups->database.database.push_back({ToString(UIPopupName::MessageBox), kMessageBoxTemplate});

    // Toasts rise from 20 px above the middle; the layer takes no clicks.
    host::GameObject* toasts = host::DefaultControls::CreateUIObject("Toasts", &canvas);
    Stretched(toasts);
    host::GameObject* hidden = host::DefaultControls::CreateUIObject("Templates", &canvas);
    // Switched off before the toast is put in it, so the copy that serves as the alert manager's
    // template is never seen on screen.
    hidden->SetActive(false);
    auto* alerts = uiRoot.AddComponent<UIAlertManager>();
    alerts->alertContainer = toasts->transform();
    host::GameObject* toast = host::Object::Instantiate(kAlertItemTemplate, hidden->transform());
    // If no toast could be made, the alert manager is left without its item template and the rest
    // is still built.
    if (toast) alerts->alertItemTemplate = toast->GetComponent<UIAlertItem>();

    // Drawn last: over everything, it takes every click while loading.
    host::Image* blocker = host::DefaultControls::CreateImage("Loading", &canvas);
    host::RectTransform* blockerRect = Stretched(blocker->gameObject());
    // The raycast target is left on here, unlike on the toast: turning it off would let clicks
    // through to the UI below.
    blocker->SetColor({0, 0, 0, 0.45f});
    host::Image* chip = Panel("Chip", blockerRect);
    Centered(chip->gameObject(), 0, 0, 240, 80);
    host::Text* label = Label("Label", chip->transform(), 28, kTextPrimary);
    Stretched(label->gameObject());
    label->SetText("Loading...");
    // The manager gets the blocker's own rect, so the chip and its label go with it as children.
    manager->loadingObject = blockerRect;
    return manager;
}

}  // namespace tarn::ui
