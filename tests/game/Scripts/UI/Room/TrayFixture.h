#pragma once
// A UI test with the room's tray along the bottom of a 1000 x 800 screen, a hint controller fake and
// sprites of any size for the entries.

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameHint.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "host/core/GameObject.h"
#include "tests/host/ui/UiTest.h"

namespace velmo::testing {

// Answers true for the items listed in `hinted`.
class FakeHint : public IFillShadowGameHint {
public:
    bool IsUsingHint(int id, int color, int worldDirect) const override {
        return hinted.count({id, color, worldDirect}) > 0;
    }
    std::set<std::tuple<int, int, int>> hinted;
};

class TrayFixture : public host::testing::UiTest {
public:
    TrayFixture() : canvas(MakeCanvas()) {
        hint = host::GameObject::Create("Hint")->AddComponent<FakeHint>();
        tray = UIDecoScroll::Create(canvas->transform(), 140);
        tray->SetHint(hint);
        Frame();
    }

    // An entry of the given id and sprite size (200 x 100 by default: 110 px wide in the tray).
    UIDecoScroll::InfoPtr Entry(int id, int color = 0, int direct = 0, host::Vector2 size = {200, 100}) {
        auto info = std::make_shared<UIDecoScroll::Info>();
        info->Id = id;
        info->Color = color;
        info->WorldDirect = direct;
        info->Spr = Sprite("deco" + std::to_string(id), size);
        return info;
    }
    std::vector<UIDecoScroll::InfoPtr> Entries(int count, int firstId = 1) {
        std::vector<UIDecoScroll::InfoPtr> list;
        for (int i = 0; i < count; ++i) list.push_back(Entry(firstId + i));
        return list;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& info : tray->LstInfos) ids.push_back(info->Id);
        return ids;
    }

    host::Canvas* canvas;
    FakeHint* hint;
    UIDecoScroll* tray;
};

}  // namespace velmo::testing
