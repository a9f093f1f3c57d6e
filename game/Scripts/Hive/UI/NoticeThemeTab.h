#pragma once
// NoticeThemeTab: the badge of one catalogue theme entry: the number of the theme's new decorations, or
// "N" while the theme is the one the player's latest finished room theme unlocked and that unlock has not
// been looked at.
//
//   notice->SetThemeId("99002");   // the entry's set-up
//   notice->HideNotice(99002);     // the player chose the theme
//
// It listens to the hub's theme-count event while it lives, when there is a hub; an event about another
// theme leaves the badge as it is.

#include <optional>
#include <string>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace host {
class Text;
}

namespace velmo {

class NoticeThemeTab : public host::Behaviour {
public:
    // Scene data.
    void SetBadge(host::GameObject* badge, host::Text* number);
    host::GameObject* Badge() const { return _objNotice.Get(); }
    host::Text* Number() const;

    const std::optional<std::string>& ThemeId() const { return _themeId; }
    // The count of new decorations when there are any, else "N" when the theme is the latest unlock.
    void SetThemeId(std::string themeId);
    // "N" on the badge when id is the latest unlock's theme and the unlock waits to be seen.
    void SetNotice(int id);
    // The latest unlock seen, when id is its theme: the hub's flag off and its notice cleared. The badge
    // stays as it is until the next set-up or count event.
    void HideNotice(int id);
    // The hub's news of a theme's count: shown with a count above 0, hidden at 0, for this theme only.
    void ChangeItemTheme(const std::string& themeId, int value);

    // The theme of the last ConfigHiveThemeUnlock row that requires the latest unlocking room theme; 0
    // when none does or nothing was unlocked.
    static int LatestUnlockTheme();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowCount(const std::string& text) const;
    void HideBadge() const;

    host::Ref<host::GameObject> _objNotice;
    host::Ref<host::Text> _glyNum;
    std::optional<std::string> _themeId;
};

}  // namespace velmo
