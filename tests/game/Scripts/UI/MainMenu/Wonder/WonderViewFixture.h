#pragma once
// WonderViewFixture: a player past the tutorial with the wonders open (challenge level 2), loaded through
// the real login, with the real menu and room scenes, on a manual clock at a chosen local day and time
// (UTC+8 by default). The Wonder tab is opened through the scene manager as the bottom menu opens it.

#include <cstdint>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderItem.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderView.h"
#include "host/core/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/scroll/LoopListItem.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/Mode/WonderFixture.h"

namespace velmo::testing {

class WonderViewFixture : public WonderFixture {
protected:
    // Local midnight of 30 November 1998, in seconds from 1970-01-01 (day 0).
    static constexpr std::int64_t kDayZero = 912384000;
    static constexpr int kApril1 = 9254;
    static constexpr const char* kWondersOpen =
        R"({"Level":2,"CurrentDay":1,"ListIndexRoomReceived":[],"DictRoomChallenge":{}})";

    void SetUp() override {
        WonderFixture::SetUp();
        At(kApril1, 10, 0);
    }
    // The clock at that local day and time.
    void At(int day, int hour, int minute, int second = 0, int offsetMinutes = 480) {
        const std::int64_t local = kDayZero + std::int64_t{day} * 86400 + hour * 3600 + minute * 60 + second;
        clock->SetLocalOffsetMinutes(offsetMinutes);
        clock->SetUtcNowMs((local - std::int64_t{offsetMinutes} * 60) * 1000);
    }
    void LoadUnlocked() {
        PutSave("RoomChallenge", kWondersOpen);
        LoadPlayer();
    }
    UIMainMenuWonderView* OpenTab() {
        OpenMenu(UISceneMenu::Param(UISceneMenu::MenuTab::Wonder));
        Run(40);  // the view's fade is over and it takes touches
        return View();
    }
    static UIMainMenuWonderView* View() { return host::GameObject::FindObjectOfType<UIMainMenuWonderView>(); }
    static UIMainMenuWonderItem* Card(int index) {
        UIMainMenuWonderView* view = View();
        host::LoopListItem* item = view && view->Scroll() ? view->Scroll()->GetShownItemByItemIndex(index) : nullptr;
        return item ? item->GetComponent<UIMainMenuWonderItem>() : nullptr;
    }
    static std::string Stored() { return host::PlayerPrefs::GetString(QLXDefine::KeyWonderData, ""); }
    static void Store(const std::string& text) { host::PlayerPrefs::SetString(QLXDefine::KeyWonderData, text); }
    static std::string Pair(int today, int tomorrow, int day) {
        return R"({"WondersID":[)" + std::to_string(today) + "," + std::to_string(tomorrow) + R"(],"LastDay":)" +
               std::to_string(day) + "}";
    }
    static int LastWonder() { return ConfigManager::ConfigWonder().Records().back().Id; }
};

}  // namespace velmo::testing
