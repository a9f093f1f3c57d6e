#pragma once
// ChallengeViewBuilder: the menu's "Challenge" view as code, for the 540 x 960 portrait window between the
// top bar and the bottom menu: the Challenge and Find-out buttons, the daily challenge tab, and the
// find-out tab with its level and its one room card.
//
//   UIMainMenuChallegeView* view = ChallengeViewBuilder::Build(viewsParent);

namespace host {
class Transform;
}  // namespace host

namespace velmo {

class UIMainMenuChallegeView;
class UIMainMenuFindoutTab;

class ChallengeViewBuilder {
public:
    static UIMainMenuChallegeView* Build(host::Transform* parent);
    // The view's find-out tab, for the scene's wiring.
    static UIMainMenuFindoutTab* FindoutTab(UIMainMenuChallegeView* view);
};

}  // namespace velmo
