// The home editor end to end on the null backend, driven by touches on the real scenes: a player past the
// tutorial rooms with wood, coins and a table in stock opens the Hive tab, buys a room from a shadow,
// opens it, and furnishes it from the catalogue: the table tapped in from stock, a chair dragged up out of
// the grid onto the floor, a lamp bought beyond stock, a wall lamp turned to the other wall, the floor
// tiles of another theme; then applies through the checkout and is back on the Hive tab. A second start of
// the game on the same folder finds the room's layout, the inventory and the coins as they were left.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/UI/UIHiveDecoItem.h"
#include "game/Scripts/Hive/UI/UIHiveEditSubmitPopup.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/Hive/UI/UIHiveThemeItem.h"
#include "game/Scripts/Configs/Hive/ConfigHiveThemeUnlockRecord.h"
#include "game/Scripts/Configs/Hive/ConfigHiveShopRecord.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/EventSystem.h"
#include <cstdio>
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopGridView.h"
#include "kit/Fingers/FingerEventObjectTrigger.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/app/RoadScript.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo::testing {
namespace {

using host::Vector2;
using host::Vector3;

constexpr int kTable = 1021001;     // in stock
constexpr int kChair = 1031001;     // coin-priced, dragged out
constexpr int kLamp = 1131001;      // coin-priced, tapped in beyond stock
constexpr int kWallLamp = 1141001;  // wall-hung, turned
constexpr int kTile = 2201002;      // the Seaside floor
constexpr int kCosy = 99001, kSeaside = 99002;

struct Left {
    int coins = 0;
    std::map<std::string, int> inventory;
    std::vector<std::string> groups;
    std::string layout;
};

// The screen point of a world point through the main camera.
Vector2 ScreenOf(Vector3 world) {
    const host::Camera* camera = host::Camera::main();
    const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : Vector3{};
    return {screen.x, screen.y};
}
Vector2 ScreenOfIso(Vector3 iso) {
    const Vector2 world = IsoWorld::IsoToWorld(iso);
    return ScreenOf({world.x, world.y, 0});
}
bool OnScreen(Vector2 p) { return p.x > 20 && p.x < 520 && p.y > 360 && p.y < 900; }

HiveManager* World() { return host::GameObject::FindObjectOfType<HiveManager>(); }
HiveEditManager* Editing() { return host::GameObject::FindObjectOfType<HiveEditManager>(); }
UIHiveEditView* EditView() { return host::GameObject::FindObjectOfType<UIHiveEditView>(); }
UIHiveListDeco* Catalogue() { return host::GameObject::FindObjectOfType<UIHiveListDeco>(); }

// The shown catalogue entry of the deco, its grid moved to it; none when it is not listed.
UIHiveDecoItem* Entry(RoadScript& run, int decoId) {
    UIHiveListDeco* list = Catalogue();
    if (!list || !list->Items()) return nullptr;
    const auto& items = *list->Items();
    const auto at = std::find_if(items.begin(), items.end(),
                                 [&](const UIHiveDecoItem::Info& info) { return info.Record->Id == decoId; });
    if (at == items.end()) return nullptr;
    list->DecoGrid()->MovePanelToItemIndex(static_cast<int>(at - items.begin()), 0);
    run.Step(2);
    for (UIHiveDecoItem* item : host::GameObject::FindObjectsOfType<UIHiveDecoItem>())
        if (item->gameObject()->activeInHierarchy() && item->GetInfo() && item->GetInfo()->Record->Id == decoId)
            return item;
    return nullptr;
}

UIHiveThemeItem* ThemeCard(int themeId) {
    for (UIHiveThemeItem* item : host::GameObject::FindObjectsOfType<UIHiveThemeItem>())
        if (item->gameObject()->activeInHierarchy() && item->GetInfo() && item->GetInfo()->Record->Id == themeId)
            return item;
    return nullptr;
}

// The selected decoration of the id, when it is one.
Deco* Selected(int decoId) {
    HiveEditManager* editing = Editing();
    HiveDecoEdit* edit = editing ? editing->Current() : nullptr;
    Deco* deco = edit ? edit->GetComponent<Deco>() : nullptr;
    const auto info = deco ? deco->ParseInfo<HiveDecoInfo>() : nullptr;
    return info && info->Id == decoId ? deco : nullptr;
}

class HiveRoad {
public:
    explicit HiveRoad(RoadScript& run) : run_(run) {}

    // From the menu after the tutorial: the Hive tab, its world built and shown.
    bool OpenHiveTab() {
        if (!run_.TapBottomTab("Hive")) return false;
        return run_.Until([] { return World() && World()->IsInit() && !World()->Shadows().empty(); }, 600,
                          "the home world") &&
               (run_.Step(40), true);
    }

    // A buyable shadow on screen tapped, the popup's build pressed, the room added.
    bool BuyARoom(Vector2& bought) {
        HiveManager* world = World();
        std::optional<Vector2> at;
        for (HiveRoomShadow* shadow : world->Shadows()) {
            if (!shadow->Info() || shadow->Info()->Room) continue;
            const Vector2 iso = shadow->Info()->IsoPos;
            if (OnScreen(ScreenOfIso({iso.x + 15, iso.y + 15, 0}))) {
                at = iso;
                break;
            }
        }
        if (!at) return Fail("no buyable shadow on screen");
        const std::size_t rooms = world->GetAreaManager()->ListRooms().size();
        {
            const Vector2 p = ScreenOfIso({at->x + 15, at->y + 15, 0});
            std::string hits;
            for (const auto& hit : host::EventSystem::current().RaycastAll(p))
                if (hit.gameObject) hits += hit.gameObject->name() + "/" + std::to_string(hit.gameObject->layer()) + " ";
            std::fprintf(stderr, "DEBUG shadow %g %g at screen %g %g hits %s\n", at->x, at->y, p.x, p.y, hits.c_str());
        }
        run_.TapAt(ScreenOfIso({at->x + 15, at->y + 15, 0}));
        if (!run_.Until([] { return RoadScript::FindButton("BtnUnlockWood"); }, 120, "the unlock popup")) return false;
        run_.Step(20);
        run_.Tap(RoadScript::FindButton("BtnUnlockWood")->gameObject());
        if (!run_.Until([&] { return World()->GetAreaManager()->ListRooms().size() > rooms && !World()->IsUnlocking(); },
                        600, "the bought room"))
            return false;
        run_.Step(30);
        bought = *at;
        return true;
    }

    // The owned room's floor tapped, the fly-in over and the view ready.
    bool OpenRoom(Vector2 iso) {
        run_.TapAt(ScreenOfIso({iso.x + 15, iso.y + 15, 0}));
        return run_.Until([] { return EditView() && EditView()->IsReady(); }, 600, "the edit view ready") &&
               (run_.Step(30), true);
    }

    bool ChooseTheme(int themeId) {
        UIHiveThemeItem* card = ThemeCard(themeId);
        if (!card) {
            // The strip or a theme's header shows: back to the theme cards first.
            for (host::Button* back : host::GameObject::FindObjectsOfType<host::Button>())
                if (back->gameObject()->name() == "BtnBack" && back->gameObject()->activeInHierarchy() &&
                    back->GetComponentInParent<UIHiveListDeco>(true)) {
                    run_.Tap(back->gameObject());
                    break;
                }
            run_.Step(10);
            card = ThemeCard(themeId);
        }
        if (!card) return Fail("no card of theme " + std::to_string(themeId));
        run_.Tap(card->gameObject());
        return run_.Until([] { return Catalogue()->Items() && !Catalogue()->Items()->empty(); }, 60, "the theme's list") &&
               (run_.Step(5), true);
    }

    // The entry tapped (its button), the new decoration selected.
    bool TapIn(int decoId) {
        UIHiveDecoItem* item = Entry(run_, decoId);
        if (!item) return Fail("no entry of " + std::to_string(decoId));
        run_.Tap(item->gameObject());
        return run_.Until([&] { return Selected(decoId) || IsGroupSelected(decoId); }, 120,
                          "the tapped decoration selected " + std::to_string(decoId));
    }

    // The selected decoration dragged from where it stands to the floor cell, dropped there.
    bool DragSelectedTo(int decoId, Vector3 iso) {
        Deco* deco = Selected(decoId);
        if (!deco) return Fail("nothing to drag");
        const Vector3 p = deco->transform()->position();
        run_.Drag(ScreenOf(p), ScreenOfIso(iso));
        run_.Step(5);
        return true;
    }

    // A pan from the entry straight up to the floor cell: the decoration comes out of the grid and drops.
    bool DragOut(int decoId, Vector3 iso) {
        UIHiveDecoItem* item = Entry(run_, decoId);
        if (!item) return Fail("no entry of " + std::to_string(decoId));
        const Vector2 from = RoadScript::CentreOf(static_cast<host::RectTransform*>(item->transform()));
        run_.Drag(from, ScreenOfIso(iso));
        run_.Step(5);
        return run_.Until([&] { return Selected(decoId); }, 60, "the dragged decoration");
    }

    bool IsGroupSelected(int decoId) const {
        HiveEditManager* editing = Editing();
        return editing && editing->CurrentGroupId() == std::to_string(decoId) + "_0";
    }

    const std::string& failure() const { return failure_; }

private:
    bool Fail(const std::string& why) {
        failure_ = why;
        return false;
    }

    RoadScript& run_;
    std::string failure_;
};

Left ReadLeft(int roomIndex) {
    Left left;
    PlayerDatabase* hub = PlayerDatabase::Instance();
    left.coins = hub->Properties().Coin();
    for (const auto& [id, count] : hub->Inventory().ReadOnlyAllItems()) left.inventory[id] = count;
    if (const auto room = hub->Hive().GetRoomClone(roomIndex)) {
        left.groups = room->GroupIds;
        left.layout = room->DecoJson;
    }
    return left;
}

TEST(HiveRoad, ARoomBoughtFurnishedFromTheCatalogueAndAppliedIsKeptForTheNextStart) {
    host::testing::TempFolder data;
    const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
    if (!std::filesystem::exists(bundles / "Android" / "101000.bundle")) GTEST_SKIP() << "no packed bundles";
    Left left;
    int roomIndex = 0;
    {
        RoadScript run(data.path(), std::make_unique<host::NullBackend>(), bundles);
        ASSERT_TRUE(run.PlayThroughTheTutorial()) << run.failure();
        PlayerDatabase* hub = PlayerDatabase::Instance();
        hub->Properties().AddWood(1000, "Test");
        hub->Properties().AddCoin(50000, "Test");
        hub->Inventory().AddItem(std::to_string(kTable), 1, true, false);
        run.Step(10);

        HiveRoad road(run);
        ASSERT_TRUE(road.OpenHiveTab()) << road.failure() << run.failure();
        Vector2 at;
        ASSERT_TRUE(road.BuyARoom(at)) << road.failure() << run.failure();
        ASSERT_TRUE(road.OpenRoom(at)) << road.failure() << run.failure();
        const Vector3 floor{at.x, at.y, 0};

        ASSERT_TRUE(road.ChooseTheme(kCosy)) << road.failure() << run.failure();
        ASSERT_TRUE(road.TapIn(kTable)) << road.failure() << run.failure();
        ASSERT_TRUE(road.DragSelectedTo(kTable, floor + Vector3{10, 10, 0})) << road.failure() << run.failure();
        EXPECT_EQ(Editing()->EditRecording()->TotalShoppingCount(), 0) << "the table came from stock";
        ASSERT_TRUE(road.DragOut(kChair, floor + Vector3{20, 8, 0})) << road.failure() << run.failure();
        ASSERT_TRUE(road.TapIn(kLamp)) << road.failure() << run.failure();
        ASSERT_TRUE(road.DragSelectedTo(kLamp, floor + Vector3{6, 20, 0})) << road.failure() << run.failure();
        ASSERT_TRUE(road.TapIn(kWallLamp)) << road.failure() << run.failure();
        const int facing = Selected(kWallLamp)->WorldDirect();
        // Across the diagonal to the other wall, which turns it.
        ASSERT_TRUE(road.DragSelectedTo(kWallLamp, floor + Vector3{7, 27, 0})) << road.failure() << road.failure() << run.failure();
        ASSERT_TRUE(Selected(kWallLamp));
        EXPECT_NE(Selected(kWallLamp)->WorldDirect(), facing);
        ASSERT_TRUE(road.ChooseTheme(kSeaside)) << road.failure() << run.failure();
        ASSERT_TRUE(road.TapIn(kTile)) << road.failure() << run.failure();
        EXPECT_EQ(Editing()->EditRecording()->TotalShoppingCount(), 4);

        const auto roomInfo = Editing()->CurrentRoom()->ParseInfo<HiveDecoInfo>();
        ASSERT_TRUE(roomInfo);
        roomIndex = roomInfo->Id;
        const int coinsBefore = hub->Properties().Coin();
        run.Tap(RoadScript::FindButton("BtnApply")->gameObject());
        ASSERT_TRUE(run.Until([] { return tarn::ui::UIManager::GetTopVisiblePopup(); }, 120, "the checkout")) << road.failure() << run.failure();
        run.Step(30);
        host::Button* pay = nullptr;
        for (host::Button* button : tarn::ui::UIManager::GetTopVisiblePopup()->GetComponentsInChildren<host::Button>())
            if (button->gameObject()->name() == "BtnApply") pay = button;
        ASSERT_TRUE(pay);
        run.Tap(pay->gameObject());
        ASSERT_TRUE(run.Until([] { return !EditView()->gameObject()->activeInHierarchy() || !EditView()->IsReady(); },
                              600, "the edit view closed"))
            << road.failure() << run.failure();
        run.Step(60);
        EXPECT_LT(hub->Properties().Coin(), coinsBefore) << "the checkout was paid";
        left = ReadLeft(roomIndex);
        EXPECT_NE(std::find(left.groups.begin(), left.groups.end(), std::to_string(kTile) + "_0"), left.groups.end());
        for (int id : {kTable, kChair, kLamp, kWallLamp})
            EXPECT_NE(left.layout.find(std::to_string(id)), std::string::npos) << id;
        EXPECT_EQ(left.inventory[std::to_string(kTable)], 0) << "the table is in the room";
    }
    RoadScript again(data.path(), std::make_unique<host::NullBackend>(), bundles);
    ASSERT_TRUE(again.LoginAndPlay()) << again.failure();
    const Left found = ReadLeft(roomIndex);
    EXPECT_EQ(found.coins, left.coins);
    EXPECT_EQ(found.inventory, left.inventory);
    EXPECT_EQ(found.groups, left.groups);
    EXPECT_EQ(found.layout, left.layout);
}

}  // namespace
}  // namespace velmo::testing
