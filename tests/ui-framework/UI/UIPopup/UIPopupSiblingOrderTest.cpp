#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui-framework/UI/Scripts/UIPopup/UIPopupSiblingOrder.h"

namespace tarn::ui {
namespace {

// A child of the popups' parent, written "o" for an ordinary popup (or any other child), "T" for an
// always-on-top popup, with a trailing "-" when it is inactive; the one being shown is "p".
struct Case {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

std::vector<std::string> ShowIn(std::vector<std::string> children) {
    std::vector<UIPopupSiblingOrder::Sibling> siblings;
    int self = -1;
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const std::string& c = children[i];
        if (c[0] == 'p') self = i;
        siblings.push_back({c.back() != '-', c[0] == 'T' || c == "pT"});
    }
    const int index = UIPopupSiblingOrder::IndexFor(siblings, self);
    // As Transform::SetSiblingIndex: out, then in at the index (past the end: last).
    std::string moved = children[self];
    children.erase(children.begin() + self);
    children.insert(children.begin() + std::min<int>(index, static_cast<int>(children.size())), moved);
    return children;
}

TEST(UIPopupSiblingOrder, KeepsAlwaysOnTopPopupsAboveTheOthers) {
    const std::vector<Case> cases = {
        {"an ordinary popup below one on top moves up to just below it",
         {"p", "o1", "T2"},
         {"o1", "p", "T2"}},
        {"a new popup appended above one on top goes just below it",
         {"o0", "o1", "T2", "p"},
         {"o0", "o1", "p", "T2"}},
        {"one on top at index 0 still counts", {"T0", "o1", "p"}, {"p", "T0", "o1"}},
        {"a popup above two on top goes below the lower of them",
         {"o0", "T1", "T2", "p"},
         {"o0", "p", "T1", "T2"}},
        {"a popup below two on top stays directly below them",
         {"o0", "p", "T2", "T3"},
         {"o0", "p", "T2", "T3"}},
        {"a popup between two on top goes below both", {"T0", "p", "T2"}, {"p", "T0", "T2"}},
        {"an inactive one on top does not count", {"o0", "T1-", "p", "o3"}, {"o0", "T1-", "o3", "p"}},
        {"without one on top the popup goes after the highest active child",
         {"p", "o1", "o2"},
         {"o1", "o2", "p"}},
        {"inactive children do not raise the place", {"o0", "p", "o2-", "o3-"}, {"o0", "o2-", "p", "o3-"}},
        {"an inactive popup alone stays where it is", {"p-"}, {"p-"}},
        {"a popup on top goes last, above other ones on top", {"pT", "T1", "o2"}, {"T1", "o2", "pT"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ShowIn(c.before), c.after) << c.what;
}

}  // namespace
}  // namespace tarn::ui
