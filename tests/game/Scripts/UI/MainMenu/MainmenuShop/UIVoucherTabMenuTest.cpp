// The voucher tab and popup in the menu as the game builds it, over the packed skin on the 540 x 960
// window: the shop opens on the voucher tab with its texts written, its parts lie inside the tab area
// without covering each other, and "VoucherPopup" is the voucher popup by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherPopup.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIVoucherTab.h"
#include "host/assets/Resources.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/GamePlay/SceneController/Menu/MenuSceneOpen.h"
#include "tests/support/BuildTree.h"
#include "tests/support/EngineTest.h"
#include "ui-framework/Audio/Scripts/AudioDataManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {
namespace {

// Opens the whole menu scene instead of a lone widget, then compares the rectangles that were
// really drawn.
class UIVoucherTabMenuTest : public host::testing::EngineTest {
protected:
    // The resolution, the resource root and the text table are set before the scene opens, since
    // its layout, skin and texts depend on them. The menu instance is read last because the scene
    // creates it.
    UIVoucherTabMenuTest() {
        host::Screen::SetResolution(540, 960);
        host::Resources::Current().SetRoot(host::testing::StreamingAssetsDir());
        EXPECT_TRUE(LingoLocalizationManager::LoadBuiltInTable());
        kept = testing::OpenMenuScene(*engine);
        menu = UISceneMenu::Instance();
    }
    // The audio cache and the text table are shared by the whole process, so they are reset here
    // to keep them from leaking into later tests.
    ~UIVoucherTabMenuTest() override {
        tarn::audio::AudioDataManager::ResetCache();
        LingoLocalizationManager::UseTable(nullptr);
    }

    // Returns the rectangle of the first command drawn for this graphic, or an empty one if it was
    // not drawn. Callers should check the size before they trust a comparison of positions.
    host::Rect RectOf(const host::Component* graphic) {
        for (const host::DrawCommand& cmd : engine->Service<host::FrameRenderer>().Build().commands)
            if (cmd.source.Get() == graphic) return cmd.ScreenRect();
        return {};
    }
    // The object must have an Image of its own, since that is the graphic looked up in the draw
    // list.
    host::Rect RectOf(const host::GameObject* go) { return RectOf(go->GetComponent<host::Image>()); }

    StartupObjects::Objects kept;
    UISceneMenu* menu = nullptr;
};

TEST_F(UIVoucherTabMenuTest, TheShopOpensOnTheVoucherTabWithItsTextsAndItsPartsSideBySideInsideTheWindow) {
    menu->BottomMenu()->OnTabOpenView("Shop");
    // The frames let the tab change finish before active states and rectangles are read.
    testing::SettleFrames(*engine, 40);
    UIShopTabManager* tabs = menu->ShopView()->ShopTabManager();
    ASSERT_EQ(tabs->ActiveTab(), UIShopTabManager::Tab::Voucher);
    // The manager hands out a general tab type; the cast both proves the class and gives access to
    // the panel's widgets.
    auto* tab = dynamic_cast<UIVoucherTab*>(tabs->VoucherTab());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->gameObject()->activeInHierarchy());
    const VoucherDrawPanel::Widgets& w = tab->Panel().widgets();
    EXPECT_EQ(w.glyVoucherCount->text(), "Vouchers earned: 0");
    EXPECT_EQ(w.glyDrawTen->text(), "X10 Draw");
    EXPECT_TRUE(w.objFree->activeSelf());

    const host::Rect free = RectOf(w.objFree.Get()), ten = RectOf(w.btnDrawTen->gameObject());
    const host::Rect area = RectOf(tab->transform()->Find("Panel")->gameObject());
    // An undrawn button would give a zero rectangle and pass the side-by-side check below, so a
    // real width is required first.
    EXPECT_GT(free.width, 100);
    EXPECT_LE(free.xMax(), ten.xMin()) << "the two buttons side by side";
    // Left, right and bottom edges are held against the tab area; the top is not compared.
    for (const host::Rect& r : {free, ten}) {
        EXPECT_GE(r.xMin(), area.xMin());
        EXPECT_LE(r.xMax(), area.xMax());
        EXPECT_GE(r.yMin(), area.yMin());
    }
    const host::Rect count = RectOf(w.glyVoucherCount.Get());
    // Screen y grows upwards, so "above" means that the count's lower edge is higher than the
    // button's upper edge.
    EXPECT_GT(count.yMin(), free.yMax()) << "the count above the buttons";
}

TEST_F(UIVoucherTabMenuTest, VoucherPopupByNameIsTheVoucherPopup) {
    tarn::ui::UIManager::ShowPopup("VoucherPopup");
    testing::SettleFrames(*engine, 40);
    // The lookup goes by name and the cast by class, so a name bound to another popup's template
    // fails at the next line.
    auto* popup = dynamic_cast<UIVoucherPopup*>(tarn::ui::UIManager::Instance()->GetPopup("VoucherPopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->VisibilityState(), tarn::ui::VisibilityState::Shown);
    EXPECT_EQ(popup->Panel().widgets().glyVoucherCount->text(), "Vouchers earned: 0");
    popup->OnCloseClick();
    // Closing takes some frames, so the state is read only after they have run.
    testing::SettleFrames(*engine, 30);
    EXPECT_EQ(popup->VisibilityState(), tarn::ui::VisibilityState::Hidden);
}

}  // namespace
}  // namespace velmo
