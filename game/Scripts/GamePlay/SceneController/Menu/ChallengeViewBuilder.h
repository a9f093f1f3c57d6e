#pragma once
// ChallengeViewBuilder: the menu's "Challenge" view as code, for the 540 x 960 portrait window between the
// top bar and the bottom menu: the Challenge and Find-out buttons, the daily challenge tab, and the
// find-out tab with its level and its one room card. Also the daily challenge tab the room view holds as
// well, and the templates it copies: the challenge room card and the milestone gift.
//
//   ChallengeViewBuilder::RegisterTemplates(engine.templates());
//   UIMainMenuChallegeView* view = ChallengeViewBuilder::Build(viewsParent);

namespace host {
class Templates;
class Transform;
}  // namespace host

namespace velmo {

class UIChallengeTab;
class UIMainMenuChallegeView;
class UIMainMenuFindoutTab;

class ChallengeViewBuilder {
public:
    static constexpr const char* kChallengeItemTemplate = "ChallengeItem";
    static constexpr const char* kGiftTemplate = "ChallengeGift";

    static void RegisterTemplates(host::Templates& templates);
    // The daily challenge tab, hidden, filling a view below its row of tab buttons.
    static UIChallengeTab* BuildChallengeTab(host::Transform* parent);
    static UIMainMenuChallegeView* Build(host::Transform* parent);
    // The view's find-out tab, for the scene's wiring.
    static UIMainMenuFindoutTab* FindoutTab(UIMainMenuChallegeView* view);
};

}  // namespace velmo
