#pragma once
// The home world with edit mode: an edit manager with its ledger and toolkit, handed to every decoration
// the world builds, and stand-ins of the catalogue, the colour picker and the edit view that count what
// editing asks of them. EditRoom builds the first room from a layout and opens it for editing.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Hive/HiveEditManager.h"
#include "game/Scripts/Hive/HiveEditRecording.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveGroupIconEdit.h"
#include "game/Scripts/Hive/UI/UIHiveEditView.h"
#include "game/Scripts/Hive/UI/UIHiveListColor.h"
#include "game/Scripts/Hive/UI/UIHiveListDeco.h"
#include "host/input/PanGestureRecognizer.h"
#include "host/input/TapGestureRecognizer.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/game/Scripts/Hive/HiveWorldFixture.h"

namespace velmo::testing {

class CountingListDeco : public UIHiveListDeco {
public:
    void ShowScrollDeco() override { ++shows; }
    void OnFilterChange() override { ++refreshes; }
    int shows = 0;
    int refreshes = 0;
};

class CountingListColor : public UIHiveListColor {
public:
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    int shows = 0;
    int hides = 0;
};

class CountingEditView : public UIHiveEditView {
public:
    void Close() override { ++closes; }
    int closes = 0;
};

// A layout record of a decoration at a room-relative position.
inline nlohmann::ordered_json DecoRecord(int id, host::Vector3 at, int direct = 0, int color = 0) {
    nlohmann::ordered_json info = {{"Id", id}};
    if (color) info["Color"] = color;
    nlohmann::ordered_json record = {{"Info", info.dump()}, {"Position", {{"X", at.x}, {"Y", at.y}, {"Z", at.z}}}};
    if (direct) record["WorldDirect"] = direct;
    return record;
}

class HiveEditFixture : public HiveWorldFixture {
protected:
    static constexpr int kTable = 1021001;
    static constexpr int kVase = 2021001;
    static constexpr int kPlant = 1111001;
    static constexpr int kPicture = 1181001;
    static constexpr host::Color kGreen{0, 1, 0, 1};
    static constexpr host::Color kRed{1, 0, 0, 1};
    inline static const std::vector<std::string> kShell = {"2201001_0", "2301001_0"};

    // A table with two vases on it, a plant and a picture on the wall along y.
    static std::string FurnishedLayout() {
        nlohmann::ordered_json layout = {
            {"1", {DecoRecord(kTable, {16, 19, 1}), DecoRecord(kPlant, {3, 24, 1})}},
            {"2", {DecoRecord(kVase, {18, 21, 6}), DecoRecord(kVase, {20, 23, 6}), DecoRecord(kPicture, {29, 1, 8})}}};
        return layout.dump();
    }

    HiveEditFixture() { MakeEditMode(); }

    // The edit scene, again after a restart.
    void MakeEditMode() {
        host::GameObject* go = host::GameObject::Create("Hive Edit");
        manager = go->AddComponent<HiveEditManager>();
        recording = go->AddComponent<HiveEditRecording>();
        host::GameObject* kitObject = host::GameObject::Create("Tool Kit", go->transform());
        kit = kitObject->AddComponent<HiveEditToolKit>();
        ring = host::GameObject::Create("Ring", kitObject->transform())->AddComponent<host::SpriteRenderer>();
        okButton = host::GameObject::Create("Ok", kitObject->transform())->AddComponent<host::SpriteRenderer>();
        okOn = std::make_unique<host::Sprite>("ok_on", host::Ref<host::Texture2D>(), host::Sprite::Settings{});
        okOff = std::make_unique<host::Sprite>("ok_off", host::Ref<host::Texture2D>(), host::Sprite::Settings{});
        kit->SetRenderers(ring, okButton);
        kit->SetOkSprites(okOn.get(), okOff.get());
        kit->SetColors(kGreen, kRed, {0, 0, 1, 1});
        host::GameObject* ui = host::GameObject::Create("Edit UI");
        listDeco = ui->AddComponent<CountingListDeco>();
        listColor = ui->AddComponent<CountingListColor>();
        view = host::GameObject::Create("Edit View")->AddComponent<CountingEditView>();
        panZoom = host::GameObject::Create("Pan Zoom")->AddComponent<OxPanZoom>();

        manager->SetAreaManager(area);
        manager->SetHiveManager(world);
        manager->SetEditRecording(recording);
        manager->SetEditView(view);
        manager->SetListDecos(listDeco);
        manager->SetEditTool(kit);
        kit->SetEditManager(manager);
        kit->SetEditRecording(recording);
        kit->SetListDecos(listDeco);
        HiveDecoEdit::Scene scene;
        scene.editManager = manager;
        scene.kit = kit;
        scene.listDeco = listDeco;
        scene.listColor = listColor;
        scene.panZoom = panZoom;
        scene.editRecording = recording;
        world->SetEditScene(scene);
        Frame();
    }

    // The first room saved with these groups and layout, the inventory given, the world built and the
    // room opened for editing (the ledger started first, as the edit view does).
    DecoRoot* EditRoom(const std::string& layout, const std::map<std::string, int>& inventory = {},
                       std::vector<std::string> groups = kShell, const std::vector<host::Vector2>& moreRooms = {}) {
        StartHub();
        EXPECT_TRUE(hub->Hive().UpdateRoom(0, groups, layout));
        AddSavedRooms(moreRooms);
        for (const auto& [id, count] : inventory) hub->Inventory().AddItem(id, count);
        Settle();
        BuildWorld();
        Settle();
        const std::vector<DecoRoot*> rooms = area->ListRooms();
        EXPECT_FALSE(rooms.empty());
        if (rooms.empty()) return nullptr;
        room = rooms.front();
        recording->Setup();
        manager->OpenEdit(room);
        return room;
    }

    // The room's decorations of that id (group members left out), in tree order.
    std::vector<Deco*> DecosOf(int id) const {
        std::vector<Deco*> found;
        for (Deco* deco : room->GetAllChilds()) {
            const auto info = deco->ParseInfo<HiveDecoInfo>();
            if (info && info->Id == id && info->GroupId.empty()) found.push_back(deco);
        }
        return found;
    }
    Deco* First(int id) const {
        const std::vector<Deco*> found = DecosOf(id);
        return found.empty() ? nullptr : found.front();
    }
    static HiveDecoEdit* EditOf(Deco* deco) { return deco ? deco->GetComponent<HiveDecoEdit>() : nullptr; }
    // The world point a drag passes for the deco to land at this room-relative position: a deco at height
    // z is drawn where the cell (x + z, y + z) of the ground is.
    host::Vector3 WorldAbove(host::Vector3 relative) const {
        const host::Vector3 r = room->Position();
        const host::Vector2 w =
            IsoWorld::IsoToWorld({r.x + relative.x + relative.z, r.y + relative.y + relative.z, 0});
        return {w.x, w.y - 1, 0};
    }
    host::Vector3 Relative(const Deco* deco) const { return deco->Position() - room->Position(); }

    // Gestures in one state, at no particular point.
    struct Tapped : host::TapGestureRecognizer {
        explicit Tapped(host::GestureRecognizerState s = host::GestureRecognizerState::Ended) { SetState(s); }
    };
    struct Panned : host::PanGestureRecognizer {
        explicit Panned(host::GestureRecognizerState s) { SetState(s); }
    };
    static void Tap(HiveDecoEdit* edit) {
        Tapped tap;
        edit->OnTapEvent(tap);
    }
    static void Pan(HiveDecoEdit* edit, host::GestureRecognizerState state) {
        Panned pan(state);
        edit->OnPanEvent(pan);
    }
    // A drag of the selected deco through these room-relative positions, lifted at the last.
    void Drag(HiveDecoEdit* edit, const std::vector<host::Vector3>& cells,
              host::GestureRecognizerState end = host::GestureRecognizerState::Ended) {
        Pan(edit, host::GestureRecognizerState::Began);
        for (const host::Vector3 cell : cells) edit->Move(WorldAbove(cell));
        Pan(edit, end);
    }
    int Stock(int id) const { return recording->GetRealtimeInventoryItemCount(id); }

    HiveEditManager* manager = nullptr;
    HiveEditRecording* recording = nullptr;
    HiveEditToolKit* kit = nullptr;
    host::SpriteRenderer* ring = nullptr;
    host::SpriteRenderer* okButton = nullptr;
    std::unique_ptr<host::Sprite> okOn;
    std::unique_ptr<host::Sprite> okOff;
    CountingListDeco* listDeco = nullptr;
    CountingListColor* listColor = nullptr;
    CountingEditView* view = nullptr;
    OxPanZoom* panZoom = nullptr;
    DecoRoot* room = nullptr;
};

}  // namespace velmo::testing
