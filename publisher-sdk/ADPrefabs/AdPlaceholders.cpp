/*
 * Builds the six test ad canvases in code and brings them to life as one kept group. Each builder
 * starts from a scaled canvas, fills it with a marked box or an icon, and adds the component that
 * reacts to bus events. EnsureMade registers the builders as templates, creates an object with a
 * Helper, and instantiates the six beneath it. The registered Helper is the shared state: while it
 * lives, later calls return its object and build nothing. Child names matter, because some parts
 * are found again by path.
 */
#include "publisher-sdk/ADPrefabs/AdPlaceholders.h"

#include <string>

#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "publisher-sdk/ADPrefabs/Helper.h"
#include "publisher-sdk/ADPrefabs/SdkWidgets.h"
#include "publisher-sdk/ADPrefabs/UiCanvas_Banner.h"
#include "publisher-sdk/ADPrefabs/UiCanvas_BigNative.h"
#include "publisher-sdk/ADPrefabs/UiCanvas_Icon.h"
#include "publisher-sdk/ADPrefabs/UiCanvas_Inters.h"
#include "publisher-sdk/ADPrefabs/UiCanvas_RewardVideo.h"
#include "publisher-sdk/ADPrefabs/UiCanvas_Setting.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace VeySDK {

namespace {

using tarn::ui::UISkin;

host::RectTransform* Rect(host::GameObject* go) { return go->GetComponent<host::RectTransform>(); }

using Widgets = SdkWidgets;

// A canvas of the placeholders' order with its canvas group.
host::GameObject* Canvas(const char* name) {
    host::Canvas* canvas = host::DefaultControls::CreateCanvas(name);
    // One order serves all six canvases, so they stack together relative to the canvases of the
    // game.
    canvas->SetSortingOrder(AdPlaceholders::kSortingOrder);
    host::GameObject* root = canvas->gameObject();
    // The sizes and offsets in the builders are units of this 540 by 960 portrait screen, and the
    // end point in BuildIcon is computed from the same two numbers, so change them together.
    if (auto* scaler = root->GetComponent<host::CanvasScaler>()) {
        scaler->SetUiScaleMode(host::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
    }
    root->AddComponent<host::CanvasGroup>();
    return root;
}

// The round close button "X" of a placeholder box, at its top right.
host::Button* CloseButton(host::Transform* parent, const char* name) {
    host::Button* close = host::DefaultControls::CreateButton(name, parent);
    UISkin::Button(*close, UISkin::Role::Warning);
    // Place also sets the pivot to the top right corner, so the offset leaves a gap of 12 between
    // the button's corner and the box's.
    Widgets::Place(Rect(close->gameObject()), {1, 1}, {-12, -12}, {56, 56});
    Widgets::SetButtonLabel(*close, "X", 26);
    return close;
}

// "Panel" (dimming the screen when `dim`) holding "AD", the marked box, with its close on "Panel/AD/Close".
host::GameObject* AdBox(host::GameObject* root, bool dim, host::Vector2 anchor, host::Vector2 position,
                        host::Vector2 size, const std::string& kind, const std::string& note) {
    host::Image* panel = host::DefaultControls::CreateImage("Panel", root->transform());
    Widgets::Stretch(panel->rectTransform());
    // Without dimming, the panel is fully transparent and not a raycast target, so it does not
    // catch taps meant for what lies below. With dimming it takes them, which makes the ad modal.
    panel->SetColor(dim ? host::Color(0, 0, 0, 0.55f) : host::Color(0, 0, 0, 0));
    panel->SetRaycastTarget(dim);

    host::Image* box = host::DefaultControls::CreateImage("AD", panel->transform());
    UISkin::Panel(*box);
    Widgets::Place(box->rectTransform(), anchor, position, size);

    host::Text* title = Widgets::Label(box->transform(), "AD · " + kind, 28, UISkin::kTextPrimary);
    // The title is 160 narrower than the box, 80 on each side when centred, which clears the close
    // button's 12 + 56 = 68. The banner, 96 high, takes this branch.
    if (size.y < 160)  // a bar: the title alone, in the middle
        Widgets::Place(title->rectTransform(), {0.5f, 0.5f}, {0, 0}, {size.x - 160, 48});
    else
        Widgets::Place(title->rectTransform(), {0.5f, 1}, {0, -16}, {size.x - 160, 48});
    // The note's area leaves 80 free above and below, past the title, which ends 16 + 48 = 64 from
    // the top. A bar must pass an empty note: at height 96 the area would be 96 - 160 = -64 high.
    if (!note.empty()) {
        host::Text* marked = Widgets::Label(box->transform(), note, 22, UISkin::kTextSecondary);
        Widgets::Place(marked->rectTransform(), {0.5f, 0.5f}, {0, 0}, {size.x - 48, size.y - 160});
    }
    CloseButton(box->transform(), "Close");
    return root;
}

// The box is pinned by its bottom middle, 24 above the screen's lower edge. Its width of 492
// leaves (540 - 492) / 2 = 24 at each side of the reference screen.
host::GameObject* BuildBanner() {
    host::GameObject* root = Canvas("UiCanvas_Banner");
    AdBox(root, false, {0.5f, 0}, {0, 24}, {492, 96}, "Banner (test)", "");
    root->AddComponent<UiCanvas_Banner>();
    return root;
}

// On the reference screen the centred box leaves 30 at each side and 120 above and below, where
// the dimmed panel shows and takes the taps.
host::GameObject* BuildInters() {
    host::GameObject* root = Canvas("UiCanvas_Inters");
    AdBox(root, true, {0.5f, 0.5f}, {0, 0}, {480, 720}, "Interstitial", "test interstitial\nclose to go on");
    root->AddComponent<UiCanvas_Inters>();
    return root;
}

// Laid out like the interstitial; what differs is the component, whose close button also grants
// the reward.
host::GameObject* BuildRewardVideo() {
    host::GameObject* root = Canvas("UiCanvas_RewardVideo");
    AdBox(root, true, {0.5f, 0.5f}, {0, 0}, {480, 720}, "Rewarded video", "test rewarded video\nclose to earn the reward");
    root->AddComponent<UiCanvas_RewardVideo>();
    return root;
}

// Undimmed, so the game stays usable around it. The box's centre lies 120 below the screen's, so
// it reaches from 320 below the middle to 80 above it.
host::GameObject* BuildBigNative() {
    host::GameObject* root = Canvas("UiCanvas_BigNative");
    AdBox(root, false, {0.5f, 0.5f}, {0, -120}, {480, 400}, "Big native", "test native ad");
    root->AddComponent<UiCanvas_BigNative>();
    return root;
}

// Does not use AdBox: the icon moves within an inset range, so the close button is a child of the
// icon and travels with it.
host::GameObject* BuildIcon() {
    host::GameObject* root = Canvas("UiCanvas_Icon");
    host::GameObject* range = host::DefaultControls::CreateUIObject("Panel", root->transform());
    // The inset of 24 on every side leaves a range of 492 by 912 on the reference screen.
    Widgets::Stretch(Rect(range), 24);
    host::Image* icon = host::DefaultControls::CreateImage("Icon", range->transform());
    UISkin::Panel(*icon);
    // Anchor and pivot are the top left corner, so position (0, 0) is the range's top left, and
    // moving down means a negative y.
    Widgets::Place(icon->rectTransform(), {0, 1}, {0, 0}, {120, 120});
    host::Text* mark = Widgets::Label(icon->transform(), "AD\nicon", 22, UISkin::kTextPrimary);
    Widgets::Stretch(mark->rectTransform(), 8);
    host::Button* close = host::DefaultControls::CreateButton("BtnClose", icon->transform());
    UISkin::Button(*close, UISkin::Role::Warning);
    // Positive offsets push the button 16 beyond the icon's top right corner, so it covers less of
    // the icon.
    Widgets::Place(Rect(close->gameObject()), {1, 1}, {16, 16}, {40, 40});
    Widgets::SetButtonLabel(*close, "X", 22);
    // The far corner of the icon's range: the reference screen less the margins and the icon.
    host::GameObject* end = host::DefaultControls::CreateUIObject("End", range->transform());
    // Gives (372, -792): an icon of 120 placed there ends at 372 + 120 = 492, the range's right
    // edge. The point must keep the icon's parent and anchor, since the component scales this
    // position by two fractions to place the icon; 0.5 and 0.5 give (186, -396).
    Widgets::Place(Rect(end), {0, 1}, {540 - 48 - 120, -(960 - 48 - 120)}, {0, 0});

    auto* placeholder = root->AddComponent<UiCanvas_Icon>();
    placeholder->BtnClose = host::Ref<host::Button>(close);
    placeholder->IconRectTransform = host::Ref<host::RectTransform>(icon->rectTransform());
    placeholder->EndRectTransform = host::Ref<host::RectTransform>(Rect(end));
    placeholder->canvasRectTransform = host::Ref<host::RectTransform>(Rect(root));
    return root;
}

host::GameObject* BuildSetting() {
    host::GameObject* root = Canvas("UiCanvas_Setting");
    AdBox(root, true, {0.5f, 0.5f}, {0, 0}, {480, 420}, "Settings (test)", "");
    // Relies on the names AdBox gives its panel and box; renaming either there breaks this lookup.
    host::Transform* box = root->transform()->Find("Panel/AD");
    // Makes one row, a button with a coloured sign at its right end, and returns both so the
    // component can refer to them.
    auto toggle = [&](const char* name, const char* text, float y) {
        host::Button* button = host::DefaultControls::CreateButton(name, box);
        UISkin::Button(*button, UISkin::Role::Secondary);
        Widgets::Place(Rect(button->gameObject()), {0.5f, 0.5f}, {0, y}, {320, 64});
        Widgets::SetButtonLabel(*button, text, 22);
        host::Image* sign = host::DefaultControls::CreateImage("Sign", button->transform());
        Widgets::Place(sign->rectTransform(), {1, 0.5f}, {-16, 0}, {24, 24});
        sign->SetColor(UISkin::kPrimary);
        return std::pair{button, sign->gameObject()};
    };
    // The rows are 64 high and centred at 40 and -48, so they span 8 to 72 and -80 to -16, with a
    // gap of 24 between them.
    auto [sound, soundSign] = toggle("BtnToggleSound", "Sound", 40);
    auto [vertical, verticalSign] = toggle("BtnToggleVertial", "Vertical", -48);

    auto* placeholder = root->AddComponent<UiCanvas_Setting>();
    // This component takes its close button from its own field, which stays empty if the path
    // finds nothing.
    if (host::Transform* close = root->transform()->Find(AdPlaceholder::kClosePath))
        placeholder->BtnClose = host::Ref<host::Button>(close->gameObject()->GetComponent<host::Button>());
    placeholder->BtnToggleSound = host::Ref<host::Button>(sound);
    placeholder->BtnToggleVertial = host::Ref<host::Button>(vertical);
    placeholder->ObjSoundSign = host::Ref<host::GameObject>(soundSign);
    placeholder->ObjVertialSign = host::Ref<host::GameObject>(verticalSign);
    return root;
}

}  // namespace

// The names here must match the list in EnsureMade, which instantiates by name.
void AdPlaceholders::RegisterTemplates() {
    host::Templates& templates = host::Engine::Current().templates();
    templates.Register("UiCanvas_Banner", BuildBanner);
    templates.Register("UiCanvas_Inters", BuildInters);
    templates.Register("UiCanvas_RewardVideo", BuildRewardVideo);
    templates.Register("UiCanvas_BigNative", BuildBigNative);
    templates.Register("UiCanvas_Icon", BuildIcon);
    templates.Register("UiCanvas_Setting", BuildSetting);
}

host::GameObject* AdPlaceholders::EnsureMade() {
    // Guards against a second set of canvases, each of which would answer the same events.
    if (Helper* live = Helper::Registered()) return live->gameObject();
    // Has to come before the Instantiate calls, which look the builders up by these names.
    RegisterTemplates();
    host::GameObject* kept = host::GameObject::Create(kObjectName);
    // The Helper's Awake marks this object to survive scene loads, and the six canvases survive
    // with it as its children.
    kept->AddComponent<Helper>();
    host::Templates& templates = host::Engine::Current().templates();
    for (const char* name : {"UiCanvas_Banner", "UiCanvas_BigNative", "UiCanvas_Inters", "UiCanvas_RewardVideo",
                             "UiCanvas_Icon", "UiCanvas_Setting"})
        templates.Instantiate(name, kept->transform());
    return kept;
}

}  // namespace VeySDK
