#pragma once
// The money bar from its template on the shop fixture's UI root, over a data hub of real parts.

#include <memory>
#include "game/Scripts/UI/Money/UIMoney.h"

#include "host/core/GameObject.h"
#include "host/text/LocalizationTable.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/InstantPopup.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"

namespace velmo::testing {

// The shop terms and the refill line.
inline void UseMoneyTerms() {
    auto table = std::make_shared<host::LocalizationTable>();
    EXPECT_TRUE(table->Load("Term\ten\tDescription\ntxtValueInTime\t{0} in {1}\t\n"));
    LingoLocalizationManager::UseTable(table);
}

class MoneyFixture : public ShopFixture {
protected:
    UIMoney* MakeBar() {
        host::Transform* canvas = uiRoot->GetComponentInChildren<host::Canvas>()->transform();
        UIMoney* bar = UIMoney::Create(canvas);
        Frames(1);
        return bar;
    }
    static bool Shown(host::RectTransform* counter) { return counter && counter->gameObject()->activeSelf(); }
};

}  // namespace velmo::testing
