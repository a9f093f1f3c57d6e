/*
 * Builds the hive's edit screen in code and wires it in stages, because the widgets exist before
 * the managers they work with. Build lays out the row, the catalogue band and the colour strip,
 * and returns their pointers in Built. BuildEditMode takes that Built and makes the edit manager,
 * the ledger and the toolkit, which refer to one another. Connect then hands the managers to the
 * view, the catalogue and the strip, and subscribes to the ledger's count and the manager's
 * selection. The templates are registered separately, under the names the lists ask for.
 */
#include "game/Scripts/GamePlay/SceneController/Menu/HiveEditViewBuilder.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveFingerRaycaster.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Fingers/ScreenBounding.h"
#include "game/Scripts/Hive/UI/UIHiveColorItem.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/Hive/UI/UIHiveListColor.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListItem.h"
#include "host/ui/scroll/LoopListView.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace velmo {

namespace {

using L = SceneLook;

// The side margin of the top row and of the colour strip. Across 540 units the row adds up
// exactly: 24 + 72 back + 16 + 148 counter + 16 + 112 empty + 16 + 112 apply + 24.
constexpr float kMargin = 24;
// The top row's upper edge: below the strip under the money bar's place, which the developer build keeps
// free for its hidden tap target even while the bars are away.
constexpr float kRowTop = 104;
// Also the back button's width, as that button is square, so a taller row moves the counter's left
// edge too.
constexpr float kRowHeight = 72;
// Used for both empty and apply, so each unit added here takes two from the counter, which has 148
// at a width of 540 and holds a caption 120 wide.
constexpr float kActionWidth = 112;
// The strip's height of 96 less the list's 10 twice leaves 76, this height; change the three
// together.
constexpr host::Vector2 kColorItem{76, 76};
constexpr float kFadeSeconds = 0.2f;

// Ties a click to a member function of the view. The lambda holds a Ref, not the bare pointer, and
// looks it up at each click, so a click that finds the view gone does nothing.
template <class Handler>
void Bind(host::Button* button, UIHiveEditView* view, Handler handler) {
    const host::Ref<UIHiveEditView> self(view);
    button->onClick().Subscribe([self, handler] {
        if (UIHiveEditView* v = self.Get()) (v->*handler)();
    });
}

// Makes the entry the strip's list is filled from. It has no parent, and its name is the one it is
// registered under and the one the strip gives as its itemTemplate.
host::GameObject* BuildColorItem() {
    UIHiveColorItem* item = UIHiveColorItem::Create(nullptr, kColorItem);
    item->gameObject()->SetName(HiveEditViewBuilder::kColorItemTemplate);
    item->gameObject()->AddComponent<host::LoopListItem>();
    return item->gameObject();
}

// The strip: a panel across the view above the catalogue, its entries scrolling sideways; it fades in
// and out on its own canvas.
UIHiveListColor* BuildColorStrip(host::Transform* parent) {
    // The Canvas, the fade and the UIHiveListColor all go on this one object; the panel and the
    // list are its children and so fade with it.
    host::GameObject* go = host::DefaultControls::CreateUIObject("ListColor", parent);
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    // Centred pivots throughout: what is stretched inside stays inside.
    rect->SetPivot({0.5f, 0.5f});
    // The anchors span the parent's width, so the x here is what is taken off it: 540 - 48 = 492.
    // The y is the plain height, as both anchors sit on the bottom edge.
    rect->SetSizeDelta({-2 * kMargin, HiveEditViewBuilder::kColorStripHeight});
    // The centre's height above the view's bottom: 330 + 8 + 48 = 386. The strip then reaches from
    // 338 to 434, which leaves 8 free above the catalogue.
    rect->SetAnchoredPosition({0, HiveEditViewBuilder::kCatalogueHeight + 8 + HiveEditViewBuilder::kColorStripHeight / 2});
    go->AddComponent<host::Canvas>();
    go->AddComponent<host::GraphicRaycaster>();
    auto* anim = go->AddComponent<tarn::ui::UIAnimationComponent>();
    // Showing and hiding get the same fade, so the strip leaves as quickly as it comes.
    for (tarn::ui::UIAnimationBehavior* behavior : {&anim->ShowBehavior, &anim->HideBehavior}) {
        behavior->Animation.Fade.Enabled = true;
        behavior->Animation.Fade.Duration = kFadeSeconds;
    }
    // Made before the list, so it lies behind the entries.
    host::Image* panel = L::Panel("Panel", go->transform());
    L::Stretch(panel->gameObject());
    host::LoopListView* list = L::ScrollList("Colors", go->transform(), true, {12, 10}, {12, 10}, 12);
    auto* strip = go->AddComponent<UIHiveListColor>();
    // These are the parts known while building; Connect adds the managers to them later.
    UIHiveListColor::Parts p;
    p.tweenComp = anim;
    p.scroll = list;
    p.itemTemplate = HiveEditViewBuilder::kColorItemTemplate;
    strip->SetParts(std::move(p));
    return strip;
}

}  // namespace

// Covers the catalogue's templates as well, so a caller that uses this builder needs no second
// call.
void HiveEditViewBuilder::RegisterTemplates(host::Templates& templates) {
    templates.Register(kColorItemTemplate, BuildColorItem);
    HiveCatalogueBuilder::RegisterTemplates(templates);
}

// Lays out the view without any manager. The view gets its counter label and camera offset here,
// and the rest of its widgets in Connect.
HiveEditViewBuilder::Built HiveEditViewBuilder::Build(host::Transform* parent) {
    host::GameObject* go = L::ViewRoot(UIHiveEditView::kViewName, parent);
    host::Transform* t = go->transform();
    Built built;

    // The top row: back on the left, the counter, then empty and apply on the right.
    host::Button* back = L::Button("BtnBack", "", t, L::Role::Secondary, 18);
    // Placed by its centre from the top left corner: x = 24 + 36 = 60, y = -104 - 36 = -140. It
    // covers 24 to 96 across and 104 to 176 down.
    L::Place(back->gameObject(), {0, 1}, {kMargin + kRowHeight / 2, -kRowTop - kRowHeight / 2}, {kRowHeight, kRowHeight});
    // The button is made with an empty text and shows a glyph instead, so its label object is
    // switched off.
    if (host::Text* label = back->GetComponentInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    host::Image* backGlyph = L::Icon("Icon", back->transform(), "icon_back");
    L::Place(backGlyph->gameObject(), {0.5f, 0.5f}, {0, 0}, {44, 44});

    // The counter takes what the buttons leave. Its left edge is 24 + 72 + 16 = 112; its right
    // edge lies 24 + 224 + 16 + 16 = 280 from the right, one 16 being the gap between empty and
    // apply and the other the gap beside the counter.
    const float counterLeft = kMargin + kRowHeight + 16;
    const float counterRight = kMargin + 2 * kActionWidth + 16 + 16;
    host::Image* counter = L::Panel("ShoppingCount", t);
    auto* counterRect = static_cast<host::RectTransform*>(counter->transform());
    counterRect->SetAnchorMin({0, 1});
    counterRect->SetAnchorMax({1, 1});
    counterRect->SetPivot({0.5f, 0.5f});
    // The offsets are measured from the top corners, so y is negative: the lower edge is at -176
    // and the upper at -104, level with the buttons. A wider parent widens the counter alone.
    counterRect->SetOffsetMin({counterLeft, -kRowTop - kRowHeight});
    counterRect->SetOffsetMax({-counterRight, -kRowTop});
    host::Text* caption = L::Label("Caption", counter->transform(), 18, L::kTextSecondary);
    L::Place(caption->gameObject(), {0.5f, 1}, {0, -18}, {120, 24});
    // Translations differ in length; the caption may shrink from 18 to 16 to fit its 120 x 24 box.
    caption->SetResizeTextForBestFit(true);
    caption->SetResizeTextMinSize(16);
    caption->SetResizeTextMaxSize(18);
    caption->SetText(LingoLocalizationManager::GetString("txtHiveToBuy", LocalizationCategory::SceneMenu));
    host::Text* count = L::Label("Count", counter->transform(), 28, L::kTextPrimary);
    L::Place(count->gameObject(), {0.5f, 0}, {0, 22}, {120, 34});
    // Shown until the view writes its first count.
    count->SetText("0");

    host::Button* apply = L::Button(
        "BtnApply", LingoLocalizationManager::GetString("txtHiveApply", LocalizationCategory::SceneMenu), t,
        L::Role::Primary, 24);
    // The centre is 24 + 56 = 80 from the right edge, so the button covers 24 to 136 from it.
    L::Place(apply->gameObject(), {1, 1}, {-kMargin - kActionWidth / 2, -kRowTop - kRowHeight / 2},
             {kActionWidth, kRowHeight});
    host::Button* empty = L::Button(
        "BtnEmpty", LingoLocalizationManager::GetString("txtHiveEmpty", LocalizationCategory::SceneMenu), t,
        L::Role::Warning, 24);
    // One button and a gap further in: 24 + 112 + 16 + 56 = 208, covering 152 to 264 from the
    // right edge.
    L::Place(empty->gameObject(), {1, 1}, {-kMargin - kActionWidth - 16 - kActionWidth / 2, -kRowTop - kRowHeight / 2},
             {kActionWidth, kRowHeight});
    // Both texts are translated into a fixed width, so they may shrink from 24 down to 16.
    for (host::Button* button : {apply, empty})
        if (host::Text* label = button->GetComponentInChildren<host::Text>(true)) {
            label->SetResizeTextForBestFit(true);
            label->SetResizeTextMinSize(16);
            label->SetResizeTextMaxSize(24);
        }

    // The catalogue's band, filled by the catalogue.
    host::GameObject* catalogue = host::DefaultControls::CreateUIObject("Catalogue", t);
    auto* catalogueRect = static_cast<host::RectTransform*>(catalogue->transform());
    catalogueRect->SetAnchorMin({0, 0});
    catalogueRect->SetAnchorMax({1, 0});
    catalogueRect->SetPivot({0.5f, 0.5f});
    // No width of its own beyond the anchors, so it is as wide as the view. With the pivot in the
    // middle, half the height as the y position puts its lower edge on the view's bottom.
    catalogueRect->SetSizeDelta({0, kCatalogueHeight});
    catalogueRect->SetAnchoredPosition({0, kCatalogueHeight / 2});
    built.catalogue = catalogueRect;
    built.catalogueParts = HiveCatalogueBuilder::Build(catalogueRect);
    // The same list as in catalogueParts, kept here too because Connect falls back on it and
    // BuildEditMode passes it on.
    built.listDeco = built.catalogueParts.list;
    built.colors = BuildColorStrip(t);

    auto* view = go->AddComponent<UIHiveEditView>();
    UIHiveEditView::Widgets w;
    w.txtShoppingCount = count;
    w.zoomInOffset = kZoomInOffset;
    view->SetWidgets(w);
    Bind(back, view, &UIHiveEditView::OnButtonBackClick);
    Bind(apply, view, &UIHiveEditView::OnButtonApplyClick);
    Bind(empty, view, &UIHiveEditView::OnButtonEmptyClick);
    built.view = view;
    return built;
}

// Any scene pointer may be null: the subscriptions and manager calls that need it are skipped, and
// the null is handed on as it is. The view and the strip are each checked on their own, so one can
// be connected without the other.
void HiveEditViewBuilder::Connect(const Built& built, const Scene& scene) {
    if (UIHiveEditView* view = built.view) {
        // Starts empty, so what Build had set, the counter label and the camera offset, must be
        // put in again below.
        UIHiveEditView::Widgets w;
        w.hiveManager = scene.hiveManager;
        w.editManager = scene.editManager;
        w.editRecording = scene.editRecording;
        w.oxPanZoom = scene.panZoom;
        w.moveArea = scene.moveArea;
        w.raycaster = scene.raycaster;
        w.bottomMenu = scene.bottomMenu;
        w.topMenu = scene.topBar;
        // A list given by the scene wins over the catalogue's own; the edit manager is given the
        // same choice below, so the view and the manager work on one list.
        w.lstDeco = scene.listDeco ? scene.listDeco : built.listDeco;
        w.settingsButton = scene.settingsButton;
        w.txtShoppingCount = view->TxtShoppingCount();
        w.zoomInOffset = kZoomInOffset;
        view->SetWidgets(w);
        if (scene.editRecording) {
            // The ledger's callback holds a Ref and tests it, so a count change after the view is
            // gone does nothing.
            const host::Ref<UIHiveEditView> self(view);
            scene.editRecording->OnShoppingCountChange.Subscribe(view, [self] {
                if (self) self->UpdateShoppingCount();
            });
        }
        if (scene.editManager) {
            scene.editManager->SetEditView(view);
            scene.editManager->SetListDecos(w.lstDeco);
        }
    }
    HiveCatalogueBuilder::Scene catalogue;
    catalogue.editRecording = scene.editRecording;
    catalogue.raycaster = scene.raycaster;
    catalogue.hiveManager = scene.hiveManager;
    catalogue.editManager = scene.editManager;
    HiveCatalogueBuilder::Connect(built.catalogueParts, catalogue);
    if (UIHiveListColor* strip = built.colors) {
        // Works on a copy of the present parts, which keeps the fade, the list and the template
        // name from BuildColorStrip while the managers are added.
        UIHiveListColor::Parts p = strip->parts();
        p.hiveManager = scene.hiveManager;
        p.editManager = scene.editManager;
        strip->SetParts(std::move(p));
        if (scene.editManager) {
            const host::Ref<UIHiveListColor> self(strip);
            scene.editManager->OnChangeCurrentEvent.Subscribe(strip, [self] {
                if (self) self->OnEditCurrentChangeEvent();
            });
        }
    }
}

// Needs Built for its list and colour strip, and returns the manager and ledger that Connect's
// Scene takes, so it comes between Build and Connect. Without a hive the objects are still made
// and linked, but no area manager is set and no edit scene is handed over.
HiveEditViewBuilder::EditMode HiveEditViewBuilder::BuildEditMode(HiveManager* hive, const Built& built,
                                                                  OxPanZoom* panZoom) {
    EditMode mode;
    host::GameObject* go = host::GameObject::Create("Hive Edit");
    mode.editManager = go->AddComponent<HiveEditManager>();
    mode.editRecording = go->AddComponent<HiveEditRecording>();
    // The toolkit's template (its ring and buttons) when registered, else a bare one; on its own object
    // either way: the manager switches the toolkit's object off at start.
    host::GameObject* kitObject = host::Object::Instantiate(HiveObjectTemplates::kToolKit);
    // Null when the template isn't registered.
    if (kitObject) kitObject->transform()->SetParent(go->transform());
    mode.kit = kitObject ? kitObject->GetComponent<HiveEditToolKit>() : nullptr;
    // Also reached when the template's object carries no HiveEditToolKit. From here on mode.kit is
    // set, and the lines below use it unchecked.
    if (!mode.kit) mode.kit = host::GameObject::Create("Edit Tool Kit", go->transform())->AddComponent<HiveEditToolKit>();
    HiveEditManager* edit = mode.editManager;
    if (hive) edit->SetAreaManager(hive->GetAreaManager());
    edit->SetHiveManager(hive);
    edit->SetEditRecording(mode.editRecording);
    edit->SetEditTool(mode.kit);
    edit->SetListDecos(built.listDeco);
    // The manager already has the kit, and the kit now gets the manager; both share one ledger and
    // one list.
    mode.kit->SetEditManager(edit);
    mode.kit->SetEditRecording(mode.editRecording);
    mode.kit->SetListDecos(built.listDeco);
    // Comes last, so that the manager and the kit are fully linked before the hive receives them.
    if (hive) {
        HiveDecoEdit::Scene scene;
        scene.editManager = edit;
        scene.kit = mode.kit;
        scene.listDeco = built.listDeco;
        scene.listColor = built.colors;
        scene.panZoom = panZoom;
        scene.editRecording = mode.editRecording;
        hive->SetEditScene(scene);
    }
    return mode;
}

}  // namespace velmo
