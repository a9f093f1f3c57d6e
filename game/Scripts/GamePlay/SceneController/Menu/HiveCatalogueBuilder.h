#pragma once
// HiveCatalogueBuilder: the hive edit view's catalogue as code, filling the view's band at the bottom of
// the 540 x 960 window. Along its top one of three headers: the five tab buttons, the sub-tab strip with
// its back button, or the chosen theme's name with its back button; below, one of two grids scrolling
// sideways in two rows: the theme cards or the decoration entries with their badges.
//
//   HiveCatalogueBuilder::RegisterTemplates(engine.templates());
//   HiveCatalogueBuilder::Built catalogue = HiveCatalogueBuilder::Build(edit.catalogue);
//   HiveCatalogueBuilder::Connect(catalogue, scene);   // once the edit mode's objects exist
//
// A decoration entry is placed by its button (a click); a pan that begins on an entry reaches that
// entry through a finger trigger on the band, which also keeps taps and pans on the catalogue from
// reaching the room behind it.

#include "host/math/Vector2.h"

namespace host {
class RectTransform;
class Templates;
}  // namespace host

namespace velmo {

class FingerEventObjectTrigger;
class HiveEditManager;
class HiveEditRecording;
class HiveFingerRaycaster;
class HiveManager;
class UIHiveDecoFilters;
class UIHiveListDeco;
class UIHiveListSubTab;

class HiveCatalogueBuilder {
public:
    static constexpr const char* kSubTabTemplate = "HiveSubTabItem";
    static constexpr host::Vector2 kDecoItemSize{96, 112};
    static constexpr host::Vector2 kThemeItemSize{120, 112};
    static constexpr host::Vector2 kSubTabItemSize{144, 52};

    struct Built {
        UIHiveDecoFilters* filters = nullptr;
        UIHiveListSubTab* subTabs = nullptr;
        UIHiveListDeco* list = nullptr;
        // The band's trigger: taps and pans on the catalogue land here.
        FingerEventObjectTrigger* trigger = nullptr;
    };
    struct Scene {
        HiveEditRecording* editRecording = nullptr;
        HiveFingerRaycaster* raycaster = nullptr;
        HiveManager* hiveManager = nullptr;
        HiveEditManager* editManager = nullptr;
    };

    // The strip's entry, the decoration entry and the theme card under the names their lists ask for.
    static void RegisterTemplates(host::Templates& templates);
    static Built Build(host::RectTransform* band);
    // Hands the filter and the entries the edit mode, and lets pans on the band through to the gestures.
    static void Connect(const Built& built, const Scene& scene);
};

}  // namespace velmo
