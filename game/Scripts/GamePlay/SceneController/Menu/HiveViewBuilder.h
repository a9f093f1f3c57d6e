#pragma once
// HiveViewBuilder: the menu's "Hive" view as code, for the 540 x 960 portrait window over the home world:
// the wood counter with its info button under the top bar on the left, the share button on the right,
// and below it the column of the four offer shortcuts, each an icon over its countdown. The view has no
// backdrop while it shows, so the world is seen and takes the gestures between the controls.
//
//   UIHiveView* hive = HiveViewBuilder::Build(viewsParent, hiveManager, raycaster);

namespace host {
class Transform;
}  // namespace host

namespace velmo {

class FingerEventRaycaster2D;
class HiveManager;
class UIHiveView;

class HiveViewBuilder {
public:
    static UIHiveView* Build(host::Transform* parent, HiveManager* hive, FingerEventRaycaster2D* raycaster);
};

}  // namespace velmo
