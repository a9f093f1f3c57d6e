#pragma once
// UIMainMenuFindoutTab: the Challenge view's find-out tab: the player's find-out level and the card of
// that level's room. Every showing sets the card up afresh, clears the find-out notice and counts a visit.
// The find-out view (UIMainMenuFindoutView) shows the same content through ShowContent.
//
//   tab->Show();   // activate, then ShowContent
//   tab->Hide();

#include "game/Scripts/Hive/IHiveManager.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutItem.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

namespace velmo {

class UIMainMenuFindoutTab : public host::Behaviour {
public:
    // What a find-out container shows; each may be none.
    struct Content {
        host::Ref<IHiveManager> HiveManager;
        host::Ref<host::GameObject> Background;
        host::Ref<UIMainMenuFindoutItem> Card;
        host::Ref<host::Text> Level;
        int RoomId = 0;

        // The background up, the home world hidden, the current level's room on the card, the notice
        // cleared and the visit counted.
        void Show();
    };

    void SetContent(const Content& content) { content_ = content; }
    void Show();
    void Hide();

    const Content& GetContent() const { return content_; }

private:
    Content content_;
};

}  // namespace velmo
