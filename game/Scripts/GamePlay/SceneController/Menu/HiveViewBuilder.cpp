/*
 * Builds the hive tab's view: the wood counter on the left, the share button on the right and a
 * column of four offer shortcuts below it. Build creates the widgets first and gathers them in one
 * Widgets value, then adds the UIHiveView, gives it that value and binds the six buttons to its
 * methods. Each shortcut starts switched off, with an empty timer, and is left to the view to
 * show. The counter, the share button and the shortcuts are also listed as the things to hide for
 * a screenshot.
 */
#include "game/Scripts/GamePlay/SceneController/Menu/HiveViewBuilder.h"

#include <string>
#include <utility>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "game/Scripts/Hive/UI/UIHiveView.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

namespace {

using L = SceneLook;

// The counter's and the share button's centre, low enough that the wood's tooltip fits above the counter.
constexpr float kRowY = -200;
// The button's side. The shortcut's whole cell is larger, 120 x 114, to hold the countdown under
// the button.
constexpr float kShortcutSide = 84;
// The distance from one shortcut's centre to the next; with cells 114 high it leaves 10 between
// them.
constexpr float kShortcutStep = 124;
constexpr host::Color kWhite{1, 1, 1, 1};
constexpr host::Color kTimerBack{0.29f, 0.20f, 0.15f, 0.85f};

// An item kind's icon from the common icons, or a skin sprite when `skinSprite` is given.
void ShortcutIcon(host::Transform* button, ItemType type, const char* skinSprite) {
    // With a sprite the type plays no part, which is why the gift shortcut can pass
    // ItemType::None.
    if (skinSprite) {
        host::Image* glyph = L::Icon("Icon", button, skinSprite);
        L::Place(glyph->gameObject(), {0.5f, 0.5f}, {0, 4}, {52, 52});
        return;
    }
    host::Image* image = host::DefaultControls::CreateImage("Icon", button);
    // The icon takes no raycasts, so it doesn't get between the finger and the button.
    image->SetRaycastTarget(false);
    L::Place(image->gameObject(), {0.5f, 0.5f}, {0, 4}, {56, 56});
    image->gameObject()->AddComponent<UIIcon>()->Setup(std::to_string(static_cast<int>(type)), type, false);
}

// One shortcut of the right-hand column, `slot` from the top: the button and its countdown below it.
std::pair<host::GameObject*, host::Text*> Shortcut(const char* name, host::Transform* parent, int slot,
                                                   ItemType type, const char* skinSprite, host::Button*& button) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, parent);
    // The centre is 24 + 42 = 66 from the right edge and, for slot 0, 200 + 90 = 290 down; slot 3
    // is at 290 + 372 = 662. The first cell's top is then at 233, just under the share button's
    // lower edge at 230. At 120 wide a cell ends 6 short of the screen's edge, while its button
    // keeps the margin of 24.
    L::Place(go, {1, 1}, {-24 - kShortcutSide / 2, kRowY - 90 - kShortcutStep * static_cast<float>(slot)},
             {kShortcutSide + 36, kShortcutSide + 30});
    // Handed back through the reference parameter, so the caller can bind the click once the view
    // exists.
    button = L::Button("Button", "", go->transform(), L::Role::Secondary, 18);
    L::Place(button->gameObject(), {0.5f, 1}, {0, -kShortcutSide / 2}, {kShortcutSide, kShortcutSide});
    if (host::Text* label = button->GetComponentInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    ShortcutIcon(button->transform(), type, skinSprite);
    // A pill the length of a day-long countdown, sliced so it stretches.
    host::Image* back = host::DefaultControls::CreateImage("TimerBack", go->transform());
    tarn::ui::UISkin::Shape(*back, "panel_white");
    back->SetColor(kTimerBack);
    back->SetRaycastTarget(false);
    // As wide as the cell, and 1 to 31 above its bottom; the button's lower edge is at 30, so the
    // two just meet.
    L::Place(back->gameObject(), {0.5f, 0}, {0, 16}, {kShortcutSide + 36, 30});
    host::Text* timer = L::Label("Timer", back->transform(), 18, kWhite);
    // The countdown's length varies, so the text may shrink from 18 to 12 to stay inside the pill.
    timer->SetResizeTextForBestFit(true);
    timer->SetResizeTextMinSize(12);
    timer->SetResizeTextMaxSize(18);
    L::Stretch(timer->gameObject());
    timer->SetText("");
    go->SetActive(false);  // each shows while its offer runs
    return {go, timer};
}

// Subscribes a view method to a click through a Ref that is looked up at each click; once the view
// is gone the click does nothing.
template <class Handler>
void Bind(host::Button* button, UIHiveView* view, Handler handler) {
    const host::Ref<UIHiveView> self(view);
    button->onClick().Subscribe([self, handler] {
        if (UIHiveView* v = self.Get()) (v->*handler)();
    });
}

}  // namespace

// The hive and the raycaster are passed on to the view unchecked and are not used here.
UIHiveView* HiveViewBuilder::Build(host::Transform* parent, HiveManager* hive, FingerEventRaycaster2D* raycaster) {
    host::GameObject* go = L::ViewRoot(UISceneMenu::TabName(UISceneMenu::MenuTab::Hive), parent);
    host::Transform* t = go->transform();
    UIHiveView::Widgets w;
    w.hiveManager = hive;
    w.raycaster = raycaster;
    w.ignoreLayerMask = HiveObjectTemplates::kDecoLayersMask;

    // Hidden while the view shows, so the world under the canvas is seen.
    host::Image* background = host::DefaultControls::CreateImage("Background", t);
    background->SetColor(L::kPaper);
    background->SetRaycastTarget(false);
    L::Stretch(background->gameObject());
    w.objUIBackground = background->gameObject();

    // The wood counter: the icon, the amount and the info button on a panel.
    host::Image* counter = L::Panel("Wood", t);
    // The panel covers 24 to 244 across. Inside it the icon takes 12 to 56, the amount 56 to 168
    // and the info button 170 to 214, so there is no room to widen one without moving the others.
    L::Place(counter->gameObject(), {0, 1}, {24 + 110, kRowY}, {220, 60});
    host::Image* woodImage = host::DefaultControls::CreateImage("WoodIcon", counter->transform());
    woodImage->SetRaycastTarget(false);
    L::Place(woodImage->gameObject(), {0, 0.5f}, {34, 0}, {44, 44});
    woodImage->gameObject()->AddComponent<UIIcon>()->Setup(std::to_string(static_cast<int>(ItemType::Wood)),
                                                           ItemType::Wood, false);
    w.glyAmountWood = L::Label("AmountWood", counter->transform(), 26, L::kTextPrimary);
    L::Place(w.glyAmountWood->gameObject(), {0, 0.5f}, {112, 0}, {112, 44});
    // Large amounts shrink from 26 to 16 to stay clear of the info button.
    w.glyAmountWood->SetResizeTextForBestFit(true);
    w.glyAmountWood->SetResizeTextMinSize(16);
    w.glyAmountWood->SetResizeTextMaxSize(26);
    host::Button* info = L::Button("BtnInfoWood", "", counter->transform(), L::Role::Secondary, 18);
    L::Place(info->gameObject(), {1, 0.5f}, {-28, 0}, {44, 44});
    if (host::Text* label = info->GetComponentInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    host::Image* infoGlyph = L::Icon("Icon", info->transform(), "icon_help");
    L::Place(infoGlyph->gameObject(), {0.5f, 0.5f}, {0, 0}, {28, 28});

    host::Button* share = L::Button("BtnScreenShot", LingoLocalizationManager::GetString("Share", LocalizationCategory::NONE),
                                    t, L::Role::Primary, 22);
    // The centre is 24 + 56 = 80 from the right edge, level with the wood counter.
    L::Place(share->gameObject(), {1, 1}, {-24 - 56, kRowY}, {112, 60});

    // Filled in by the Shortcut calls below, which must therefore run before the clicks are bound.
    host::Button* energy = nullptr;
    host::Button* giftBack = nullptr;
    host::Button* hint = nullptr;
    host::Button* hivePack = nullptr;
    const auto shortcuts = std::array{
        Shortcut("SpecialEnergyPack", t, 0, ItemType::Energy, nullptr, energy),
        Shortcut("ReturnPack", t, 1, ItemType::None, "icon_gift", giftBack),
        Shortcut("HintPack", t, 2, ItemType::HintPoint, nullptr, hint),
        Shortcut("HivePack", t, 3, ItemType::Wood, nullptr, hivePack),
    };
    // A shortcut and its timer share an index, which is also its slot from the top. A fifth entry
    // needs room in both w.shortcuts and w.timers.
    for (std::size_t i = 0; i < shortcuts.size(); ++i) {
        w.shortcuts[i] = shortcuts[i].first;
        w.timers[i] = shortcuts[i].second;
    }
    // This assignment replaces the list, so it stands before the loop that appends the shortcuts.
    // The timers need no entry, as each is a child of its shortcut and is hidden with it.
    w.objsHideOnScreenshot = {counter->gameObject(), share->gameObject()};
    for (const auto& [shortcut, timer] : shortcuts) w.objsHideOnScreenshot.push_back(shortcut);

    auto* view = go->AddComponent<UIHiveView>();
    // All widgets are gathered by now; what is put into w after this call would not reach the view
    // through it.
    view->SetWidgets(w);
    Bind(info, view, &UIHiveView::OnInfoWoodClick);
    Bind(share, view, &UIHiveView::OnScreenShotClick);
    Bind(energy, view, &UIHiveView::OnSpecialEnergyClick);
    Bind(giftBack, view, &UIHiveView::OnReturnPackClick);
    Bind(hint, view, &UIHiveView::OnSpecialHintClick);
    Bind(hivePack, view, &UIHiveView::OnSpecialHiveClick);
    return view;
}

}  // namespace velmo
