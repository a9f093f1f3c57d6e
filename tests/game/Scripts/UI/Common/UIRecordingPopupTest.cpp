// The popups whose real screens come later, opened by name through the start-up objects as the game
// opens them: each shows its title and a close button and keeps what it was opened with.
#include "game/Scripts/UI/Common/UIRecordingPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Login/StartupObjects.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/MainMenu/Setting/UISettingPopup.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/render/Screen.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {
namespace {

using tarn::ui::UIPopupName;
using tarn::ui::VisibilityState;

class RecordingPopups : public host::testing::EngineTest {
protected:
    RecordingPopups() {
        host::Screen::SetResolution(540, 960);
        StartupObjects::RegisterTemplates(engine->templates());
        StartupObjects::Build();
    }

    template <class Popup>
    Popup* Open(UIPopupName name, tarn::ui::UIParameter param = {}) {
        // Forwards the parameter, lets the pop-in finish, then asks the manager for the instance
        // under the same name. The cast gives null when there is no popup or it is of another
        // class, so callers assert before using it.
        tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(name), std::move(param));
        Frames(30);  // the pop-in runs on real time
        return dynamic_cast<Popup*>(tarn::ui::UIManager::Instance()->GetPopup(tarn::ui::ToString(name)));
    }
};

TEST_F(RecordingPopups, SettingIsTheRealSettingsScreenAndClosesOnItsButton) {
    UISettingPopup* popup = Open<UISettingPopup>(UIPopupName::Setting);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Shown);
    // Open was called without a parameter, so its empty default must arrive as null.
    EXPECT_EQ(popup->Parameter(), nullptr);
    host::Button* close = nullptr;
    // The search includes inactive children and goes by object name; if several matched, the last
    // would win.
    for (host::Button* button : popup->gameObject()->GetComponentsInChildren<host::Button>(true))
        if (button->gameObject()->name() == "BtnClose") close = button;
    ASSERT_NE(close, nullptr);
    close->onClick().Invoke();
    // Hiding takes time like showing, so the state is read after a wait.
    Frames(30);
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Hidden);
    // The same pointer must come back: closing hides the popup and keeps the instance for the next
    // opening.
    EXPECT_EQ(Open<UISettingPopup>(UIPopupName::Setting), popup);  // reused
}

TEST_F(RecordingPopups, TheShopOpensByNameWithItsRequest) {
    // The request travels as a shared pointer through Open and is read back with ItemToBuy.
    auto request = std::make_shared<UIShopDlg::ItemTypeToBuy>(ItemType::HintPoint, 0, false, false, ItemType::None);
    UIShopDlg* shop = Open<UIShopDlg>(UIPopupName::Shop, request);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ItemToBuy().Type, ItemType::HintPoint);
}

}  // namespace
}  // namespace velmo
