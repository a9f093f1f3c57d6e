/*
 * Refreshes the find-out content from the player data, for the tab here and for the view that
 * holds the same Content.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuFindoutTab.h"

#include <string>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Notice/NoticeManager.h"

namespace velmo {

void UIMainMenuFindoutTab::Content::Show() {
    if (host::GameObject* background = Background.Get()) background->SetActive(true);
    if (IHiveManager* hive = HiveManager.Get()) hive->SetVisible(false);
    if (PlayerDatabase::IsInstanceValid()) {
        const PlayerFindout& findout = PlayerDatabase::Instance()->Findout();
        // RoomId is updated before the card is set up; without player data the card gets the id
        // already held, 0 by default.
        RoomId = findout.GetCurrentFindoutIndex();
        if (host::Text* level = Level.Get()) level->SetText(std::to_string(findout.GetCurrentLevel()));
    }
    if (UIMainMenuFindoutItem* card = Card.Get()) card->Setup(RoomId);
    if (NoticeManager::IsInstanceValid()) NoticeManager::Instance()->OnShowFindout();
    QLX::AnalyticsManager::LogEvent("visit_findout");
}

void UIMainMenuFindoutTab::Show() {
    gameObject()->SetActive(true);
    content_.Show();
}

// The background and the home world stay as Show left them.
void UIMainMenuFindoutTab::Hide() { gameObject()->SetActive(false); }

}  // namespace velmo
