#pragma once
// QualitySettings: the graphics quality levels, by index. Three by default: "Low", "Medium", "High", set to
// the highest. Values live on the current engine.

#include <string>
#include <vector>

namespace host {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    // Resets the level to the last one when it falls outside the new list.
    static void SetNames(std::vector<std::string> names);
    static int GetQualityLevel();
    // An index outside the list is clamped into it. Expensive changes only matter to a renderer that has
    // some; the level changes either way.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
};

}  // namespace host
