#pragma once
// HiveRoad: the home editor's stretches of the scripted road (RoadScript), shared by the null backend's
// run and the dummy driver's pictures: the Hive tab, a room bought from a shadow and opened, furnished
// from the catalogue by touches, and applied through the checkout. Decorations are found on screen
// through the camera; catalogue entries by their rows.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/UI/UIHiveDecoItem.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "game/Scripts/Hive/UI/UIHiveThemeItem.h"
#include "game/Scripts/Configs/Hive/ConfigHiveShopRecord.h"
#include "game/Scripts/Configs/Hive/ConfigHiveThemeUnlockRecord.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/GameObject.h"
#include "host/input/GestureScript.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopGridView.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/app/RoadScript.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo::testing {

using host::Vector2;
using host::Vector3;

inline constexpr int kTable = 1021001;     // in stock
inline constexpr int kChair = 1031001;     // coin-priced, dragged out
inline constexpr int kLamp = 1131001;      // coin-priced, tapped in beyond stock
inline constexpr int kWallLamp = 1141001;  // wall-hung, turned
inline constexpr int kTile = 2201002;      // the Seaside floor
inline constexpr int kCosy = 99001, kSeaside = 99002;

struct Left {
    int coins = 0;
    std::map<std::string, int> inventory;
    std::vector<std::string> groups;
    std::string layout;
};

// The screen point of a world point through the main camera.
inline Vector2 ScreenOf(Vector3 world) {
    const host::Camera* camera = host::Camera::main();
    const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : Vector3{};
    return {screen.x, screen.y};
}
inline Vector2 ScreenOfIso(Vector3 iso) {
    const Vector2 world = IsoWorld::IsoToWorld(iso);
    return ScreenOf({world.x, world.y, 0});
}
inline bool OnScreen(Vector2 p) { return p.x > 20 && p.x < 520 && p.y > 360 && p.y < 900; }

inline HiveManager* World() { return host::GameObject::FindObjectOfType<HiveManager>(); }
inline HiveEditManager* Editing() { return host::GameObject::FindObjectOfType<HiveEditManager>(); }
inline UIHiveEditView* EditView() { return host::GameObject::FindObjectOfType<UIHiveEditView>(); }
inline UIHiveListDeco* Catalogue() { return host::GameObject::FindObjectOfType<UIHiveListDeco>(); }

// The shown catalogue entry of the deco, its grid moved to it; none when it is not listed.
inline UIHiveDecoItem* Entry(RoadScript& run, int decoId) {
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

inline UIHiveThemeItem* ThemeCard(int themeId) {
    for (UIHiveThemeItem* item : host::GameObject::FindObjectsOfType<UIHiveThemeItem>())
        if (item->gameObject()->activeInHierarchy() && item->GetInfo() && item->GetInfo()->Record->Id == themeId)
            return item;
    return nullptr;
}

// The selected decoration of the id, when it is one.
inline Deco* Selected(int decoId) {
    HiveEditManager* editing = Editing();
    HiveDecoEdit* edit = editing ? editing->Current() : nullptr;
    Deco* deco = edit ? edit->GetComponent<Deco>() : nullptr;
    const auto info = deco ? deco->ParseInfo<HiveDecoInfo>() : nullptr;
    return info && info->Id == decoId ? deco : nullptr;
}

class HiveRoad {
public:
    explicit HiveRoad(RoadScript& run) : run_(run) {}

    // A new player's whole tutorial, then wood, coins and a table in stock as a prepared save has them.
    bool PrepareThePlayer() {
        if (!run_.PlayThroughTheTutorial()) return Fail("the tutorial");
        PlayerDatabase* hub = PlayerDatabase::Instance();
        hub->Properties().AddWood(1000, "Test");
        hub->Properties().AddCoin(50000, "Test");
        hub->Inventory().AddItem(std::to_string(kTable), 1, true, false);
        run_.Step(10);
        return true;
    }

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

    // A finger panning sideways over the decoration grid of a theme; the grid's scroll offset before and
    // after it.
    bool PanCatalogueSideways(int themeId, float& before, float& after) {
        if (!ChooseTheme(themeId)) return false;
        host::LoopGridView* grid = Catalogue()->DecoGrid();
        const Vector2 middle = RoadScript::CentreOf(static_cast<host::RectTransform*>(grid->transform()));
        before = grid->scrollOffset();
        host::GestureScript(run_.engine()).PanFromTo(middle + Vector2{150, 0}, middle - Vector2{150, 0}, 12);
        run_.Step(30);
        after = grid->scrollOffset();
        return true;
    }

    // What the furnishing saw on its way.
    struct Seen {
        int shoppingAfterTable = -1;
        int wallLampFacing = -1;
        int wallLampTurned = -1;
        int shoppingBeforeApply = -1;
        int roomIndex = 0;
    };
    // In the opened room at iso `at`: the table tapped in from stock and dragged onto the floor, the chair
    // dragged up out of the grid, the lamp tapped in beyond stock and placed, the wall lamp tapped in and
    // dragged across to the other wall, the Seaside tiles tapped in. `moment` hears "catalogue", "placed",
    // "wall" and "tiles".
    bool Furnish(Vector2 at, Seen& seen, const std::function<void(const std::string&)>& moment = {}) {
        const auto say = [&](const char* what) {
            if (moment) moment(what);
        };
        const Vector3 floor{at.x, at.y, 0};
        if (!ChooseTheme(kCosy)) return false;
        say("catalogue");
        if (!TapIn(kTable) || !DragSelectedTo(kTable, floor + Vector3{10, 10, 0})) return false;
        seen.shoppingAfterTable = Editing()->EditRecording()->TotalShoppingCount();
        if (!DragOut(kChair, floor + Vector3{20, 8, 0})) return false;
        if (!TapIn(kLamp) || !DragSelectedTo(kLamp, floor + Vector3{6, 20, 0})) return false;
        say("placed");
        if (!TapIn(kWallLamp)) return false;
        seen.wallLampFacing = Selected(kWallLamp)->WorldDirect();
        // Across the diagonal to the other wall, which turns it.
        if (!DragSelectedTo(kWallLamp, floor + Vector3{7, 27, 0})) return false;
        if (!Selected(kWallLamp)) return Fail("the wall lamp is no longer selected");
        seen.wallLampTurned = Selected(kWallLamp)->WorldDirect();
        say("wall");
        if (!ChooseTheme(kSeaside) || !TapIn(kTile)) return false;
        say("tiles");
        seen.shoppingBeforeApply = Editing()->EditRecording()->TotalShoppingCount();
        const auto roomInfo = Editing()->CurrentRoom()->ParseInfo<HiveDecoInfo>();
        if (!roomInfo) return Fail("the edited room has no info");
        seen.roomIndex = roomInfo->Id;
        return true;
    }

    // The edit view's apply, the checkout's apply, the edit view closed and the Hive tab back; `moment`
    // hears "checkout" with the popup shown.
    bool Checkout(const std::function<void(const std::string&)>& moment = {}) {
        host::Button* apply = RoadScript::FindButton("BtnApply");
        if (!apply) return Fail("no apply button");
        run_.Tap(apply->gameObject());
        if (!run_.Until([] { return tarn::ui::UIManager::GetTopVisiblePopup(); }, 120, "the checkout")) return false;
        run_.Step(30);
        if (moment) moment("checkout");
        host::Button* pay = nullptr;
        for (host::Button* button : tarn::ui::UIManager::GetTopVisiblePopup()->GetComponentsInChildren<host::Button>())
            if (button->gameObject()->name() == "BtnApply") pay = button;
        if (!pay) return Fail("no apply button in the checkout");
        run_.Tap(pay->gameObject());
        if (!run_.Until([] { return !EditView()->IsReady(); }, 600, "the edit view closed")) return false;
        return run_.Until([] { return RoadScript::FindButton("BtnInfoWood"); }, 600, "the Hive tab back") &&
               (run_.Step(60), true);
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

inline Left ReadLeft(int roomIndex) {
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

}  // namespace velmo::testing
