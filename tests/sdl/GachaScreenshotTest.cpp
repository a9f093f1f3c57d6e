// The gacha's result popup and drop list on the real renderer (SDL dummy driver, 540 x 960) over the menu
// scene, with the shipped tables, texts and decoration icons: a single draw mid-flip and faced, a ten-draw
// re-rolled from it at 3/10 and on its grid, and the all-in-one box's drop list. The shots are written to
// $VELMO_SHOT_DIR when that is set.
//
//   VELMO_SHOT_DIR=/tmp/shots build/test/tests/host_sdl_tests --gtest_filter='GachaScreenshot*'

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaDice.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaSystem.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaItemListPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListItem.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaResultPopup.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIMainMenuGachaItem.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/core/World.h"
#include "host/storage/StorageService.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/GamePlay/SceneController/Menu/MenuSceneOpen.h"
#include "tests/sdl/ShippedRoomScene.h"
#include "tests/support/TempFolder.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace velmo {
namespace {

// Rolls taken in order; past the script, a one-star roll of the first card.
class ListedDice : public GachaDice {
public:
    float Range(float min, float max) override {
        if (floats.empty()) return max;
        const float value = floats.front();
        floats.pop_front();
        return value < min ? min : value > max ? max : value;
    }
    int Index(int count) override {
        if (indexes.empty()) return 0;
        const int value = indexes.front();
        indexes.pop_front();
        return value % count;
    }
    std::deque<float> floats;
    std::deque<int> indexes;
};

class GachaScreenshot : public ::testing::Test {
protected:
    GachaScreenshot() {
        window.engine->Service<host::StorageService>().Configure(host::DataFolders::Under(data.path()));
        GachaSystem::UseDice(&dice);
    }
    ~GachaScreenshot() override {
        GachaSystem::UseDice(nullptr);
        LingoLocalizationManager::UseTable(nullptr);
    }

    // The tables and texts read as the login reads them, the menu opened, the inventory loaded.
    void OpenMenu() {
        ASSERT_TRUE(LingoLocalizationManager::LoadBuiltInTable());
        const host::Task<> configs = ConfigManager::Init();
        Frames(300, [&] { return configs.IsCompleted(); });
        ASSERT_TRUE(ConfigManager::IsLoaded());
        kept = testing::OpenMenuScene(*window.engine);
        const host::Task<> inventory = kept.playerDatabase->Inventory().Init();
        Frames(100, [&] { return inventory.IsCompleted(); });
        kept.playerDatabase->Properties().AddGem(5000, "Test");
    }
    // A box card of the gacha tab, off screen, showing the box.
    UIMainMenuGachaItem* BoxCard(const char* templateName, int box) {
        UIMainMenuGachaItem* card = nullptr;
        {
            host::BuildScope build(window.engine->world());
            host::GameObject* parent = host::DefaultControls::CreateUIObject("Cards");
            parent->SetActive(false);
            card = host::Object::Instantiate(templateName, parent->transform())->GetComponent<UIMainMenuGachaItem>();
        }
        card->Setup(ConfigManager::ConfigGacha().GetById(box));
        return card;
    }
    void Frames(int frames) { testing::SettleFrames(*window.engine, frames); }
    template <class Done>
    void Frames(int most, const Done& done) {
        for (int i = 0; i < most && !done(); ++i) Frames(1);
    }
    static tarn::ui::UIPopupManager* popups() { return host::GameObject::FindObjectOfType<tarn::ui::UIPopupManager>(true); }
    static UIGachaResultPopup* Result() {
        return dynamic_cast<UIGachaResultPopup*>(popups()->GetPopup("GachaResult"));
    }
    host::PixelImage Shot(const std::string& name) { return window.Shot(name); }

    host::testing::TempFolder data;  // the save folder, outliving the engine
    // Only its window: no room is opened.
    testing::ShippedRoomScene window;
    StartupObjects::Objects kept;
    ListedDice dice;
};

// Pixels of the rectangle that differ between two shots.
int Changed(const host::PixelImage& a, const host::PixelImage& b, int x0, int y0, int x1, int y1) {
    int changed = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) changed += a.PixelRGBA(x, y) != b.PixelRGBA(x, y);
    return changed;
}

TEST_F(GachaScreenshot, ASingleCardTurnsThenTenAreRevealedOneByOneAndGathered) {
    if (!window.sdl->started()) GTEST_SKIP() << "no SDL video";
    if (!window.Available()) GTEST_SKIP() << "no packed bundles";
    OpenMenu();
    UIMainMenuGachaItem* box = BoxCard(UIMainMenuGachaItem::kAllInOneTemplate, 1);
    ASSERT_FALSE(box->Pool().empty());

    // A three-star card, caught halfway through its turn and then faced with its ring and the bars.
    dice.floats = {0};
    ASSERT_TRUE(box->DrawOnce());
    Frames(2);
    UIGachaResultPopup* popup = Result();
    ASSERT_NE(popup, nullptr);
    Frames(12);  // the back has turned away, the front is coming round
    const host::PixelImage turning = Shot("gacha_single_flip.png");
    EXPECT_TRUE(popup->parts().templateItemDrawOnce->IsFlipping());
    Frames(80);
    const host::PixelImage faced = Shot("gacha_single.png");
    EXPECT_EQ(popup->parts().templateItemDrawOnce->StarNum(), 3);
    EXPECT_TRUE(popup->parts().objBottom->activeSelf());
    EXPECT_GT(Changed(turning, faced, 120, 250, 420, 700), 500) << "the card's face came round";

    // A ten re-roll: one- and two-star cards, the third a three-star, the first card drawn twice.
    dice.floats = {99, 10, 0, 99, 10, 99, 99, 10, 99, 99};
    dice.indexes = {0, 0, 1, 0, 1, 2, 3, 2, 4, 5};
    popup->OnDrawTenClick();
    for (int card = 1; card < 3; ++card) {
        Frames(70);
        popup->parts().overlayTap->Press();
    }
    Frames(70);
    Shot("gacha_reveal_3_of_10.png");
    EXPECT_EQ(popup->parts().glyNumOpened->text(), "3/10");
    EXPECT_EQ(popup->parts().templateItemDrawOnce->StarNum(), 3);

    popup->OnSkipClick();
    Frames(30);
    Shot("gacha_grid.png");
    EXPECT_EQ(popup->NumOfDraw(), 10);
    EXPECT_TRUE(popup->parts().templateItemDrawTen->gameObject()->activeSelf());
}

TEST_F(GachaScreenshot, TheDropListShowsTheSharesOverRowsOfCardsHighestStarsFirst) {
    if (!window.sdl->started()) GTEST_SKIP() << "no SDL video";
    if (!window.Available()) GTEST_SKIP() << "no packed bundles";
    OpenMenu();
    UIMainMenuGachaItem* box = BoxCard(UIMainMenuGachaItem::kAllInOneTemplate, 1);
    kept.playerDatabase->Inventory().AddItem(std::to_string(box->Pool().front()->Id), 1);
    box->OnButtonInfoClick();
    Frames(40);
    auto* list = dynamic_cast<UIGachaItemListPopup*>(popups()->GetPopup("GachaItemList"));
    ASSERT_NE(list, nullptr);
    Shot("gacha_drop_list.png");
    EXPECT_EQ(list->ItemInfos().size(), box->Pool().size());
    EXPECT_EQ(list->ItemInfos().front()->Record->Star, 3);
}

}  // namespace
}  // namespace velmo
