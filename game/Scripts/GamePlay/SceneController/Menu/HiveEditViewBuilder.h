#pragma once
// HiveEditViewBuilder: the menu's "HiveEdit" view as code, for the 540 x 960 portrait window over the
// home world, where the top bar and the bottom menu have gone: along the top the back button, the counter
// of decorations to buy, and the empty and apply buttons; at the bottom the catalogue's place (its
// content comes with the catalogue) and above it the colour strip, which shows while a decoration or
// group with colours is selected. The view has no backdrop, so the room is seen and takes the gestures
// between the controls.
//
//   HiveEditViewBuilder::Built edit = HiveEditViewBuilder::Build(viewsParent);
//   HiveEditViewBuilder::Connect(edit, scene);   // once the scene's managers and bars exist

#include "game/Scripts/GamePlay/SceneController/Menu/HiveCatalogueBuilder.h"
#include "host/math/Vector2.h"

namespace host {
class GameObject;
class RectTransform;
class Templates;
class Transform;
}  // namespace host

namespace velmo {

class BottomMenuUI;
class HiveEditManager;
class HiveEditRecording;
class HiveEditToolKit;
class HiveFingerRaycaster;
class HiveManager;
class OxPanZoom;
class ScreenBounding;
class UIHiveEditView;
class UIHiveListColor;
class UIHiveListDeco;
class UIMainMenuTopBar;

class HiveEditViewBuilder {
public:
    static constexpr const char* kColorItemTemplate = "HiveColorItem";
    // The catalogue's band at the bottom of the view, and the colour strip's just above it.
    static constexpr float kCatalogueHeight = 330;
    static constexpr float kColorStripHeight = 96;
    // Where the camera looks from the room's floor centre, so the room stands clear of the lower bands.
    static constexpr host::Vector2 kZoomInOffset{0, -1.2f};

    struct Built {
        UIHiveEditView* view = nullptr;
        UIHiveListColor* colors = nullptr;
        // The catalogue's place, stretched across the bottom of the view, the catalogue in it and its list.
        host::RectTransform* catalogue = nullptr;
        HiveCatalogueBuilder::Built catalogueParts;
        UIHiveListDeco* listDeco = nullptr;
    };
    // What the view and its strip work with (the catalogue's list is the view's own when none is given).
    struct Scene {
        HiveManager* hiveManager = nullptr;
        HiveEditManager* editManager = nullptr;
        HiveEditRecording* editRecording = nullptr;
        OxPanZoom* panZoom = nullptr;
        ScreenBounding* moveArea = nullptr;
        HiveFingerRaycaster* raycaster = nullptr;
        BottomMenuUI* bottomMenu = nullptr;
        UIMainMenuTopBar* topBar = nullptr;
        UIHiveListDeco* listDeco = nullptr;
        host::GameObject* settingsButton = nullptr;  // the menu's gear, put away while editing
    };

    // The colour strip's entry, under kColorItemTemplate, and the catalogue's templates.
    static void RegisterTemplates(host::Templates& templates);
    static Built Build(host::Transform* parent);
    // Hands the view and the strip the scene, and binds the counter to the ledger's total and the strip
    // to the selection.
    static void Connect(const Built& built, const Scene& scene);

    // Edit mode's objects in the world: the edit manager with its ledger, and the toolkit under it.
    struct EditMode {
        HiveEditManager* editManager = nullptr;
        HiveEditRecording* editRecording = nullptr;
        HiveEditToolKit* kit = nullptr;
    };
    // Made for the home; every decoration the home builds from now on edits through them.
    static EditMode BuildEditMode(HiveManager* hive, const Built& built, OxPanZoom* panZoom);
};

}  // namespace velmo
