#pragma once
// A room in play on the room scene's own objects, with the real hint controller: a table with a vase on
// it and two rugs on the floor of a 6 x 6 room, the tray filled with the four silhouettes' items drawn as
// their silhouettes face, the clock running. Fingers are scripted; the play mode is a fake.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "game/Scripts/Common/LayerIdDefine.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameMode.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Task.h"
#include "host/core/Transform.h"
#include "host/input/GestureScript.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/RectTransform.h"
#include "tests/game/Scripts/GamePlay/SceneController/Room/RoomSceneFixture.h"

namespace velmo::testing {

class FakePlayMode : public IFillShadowGameMode {
public:
    FillShadowPlayMode PlayMode() const override { return mode; }
    bool IsCompleteAllTurns() const override { return completeAllTurns; }
    std::vector<QLXDecoShadow> LstShadowNeedFill() const override { return turn; }

    FillShadowPlayMode mode = FillShadowPlayMode::Normal;
    bool completeAllTurns = true;
    std::vector<QLXDecoShadow> turn;
};

template <class Base = AtlasFixture>
class RoomPlayFixtureOn : public RoomSceneFixtureOn<Base> {
public:
    static constexpr int kTotalTime = 60;
    static constexpr int kTable = 7101, kVase = 7102, kRug = 7103, kLamp = 7105;

    static std::string MapDeco(int id, const std::string& position) {
        return "{\"Info\": \"{\\\"Id\\\":" + std::to_string(id) + "}\", \"Position\": " + position + "}";
    }
    static std::string Map() {
        return "{\"0\": [{\"Size\": {\"X\": 6, \"Y\": 6, \"Z\": 1}}], \"1\": [" + MapDeco(kTable, R"({"X": 1, "Y": 1})") +
               ", " + MapDeco(kRug, R"({"X": 3, "Y": 3})") + ", " + MapDeco(kRug, R"({"X": 1, "Y": 3})") + "], \"2\": [" +
               MapDeco(kVase, R"({"X": 1, "Y": 1, "Z": 1})") + "]}";
    }

    RoomPlayFixtureOn() : script(*this->engine) {
        host::Screen::SetResolution(540, 960);
        host::Screen::SetDpi(258);
        this->LoadDecoTables();
        this->WriteDecoBundles();
        this->WriteBundle("7002", {"7105"});
        this->loadMap = true;
        this->totalTime = kTotalTime;
    }

    // Opens the room and hands the silhouettes over; the tray gets one entry per silhouette.
    void Play(UISceneRoom::Param param = UISceneRoom::Param(101, Map())) {
        this->OpenRoom(std::move(param));
        this->RunChange();
        this->scene->OnClickResumeGame();
        host::Debug::SetFilter(host::LogType::Log);  // the UI manager keeps only errors
        mode = host::GameObject::Create("Mode")->AddComponent<FakePlayMode>();
        hint = dynamic_cast<FillShadowGameHint*>(this->game->scene().HintController.Get());
        FillShadowGame::Scene companions = this->game->scene();
        companions.ModeController = mode;
        this->game->SetScene(companions);
        this->game->Init(*this->loaded, false);
        std::vector<UIDecoScroll::InfoPtr> infos;
        for (const QLXDecoShadow& s : *this->loaded) infos.push_back(EntryFor(s));
        this->tray->Setup(infos);
        this->Frames(2);
    }

    // A tray entry drawn as the silhouette faces.
    static UIDecoScroll::InfoPtr EntryFor(const QLXDecoShadow& s) {
        auto info = std::make_shared<UIDecoScroll::Info>(s);
        info->WorldDirect = s.Deco()->WorldDirect();
        return info;
    }
    // An entry of an item with no silhouette in the room.
    static UIDecoScroll::InfoPtr Decoy() {
        auto info = std::make_shared<UIDecoScroll::Info>();
        info->Id = kLamp;
        return info;
    }

    // ---- what is where ----
    host::Vector2 ScreenOf(host::Vector3 world) const {
        const host::Vector3 p = this->mainCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    host::Vector2 ItemPoint(int index) const {
        UIDecoScrollItem* view = this->tray->GetUIItemByItemIndex(index);
        if (!view) throw std::runtime_error("no tray view at " + std::to_string(index));
        const auto corners = dynamic_cast<host::RectTransform*>(view->transform())->GetWorldCorners();
        const host::Vector3 centre = (corners[0] + corners[2]) * 0.5f;  // canvas units are pixels
        return {centre.x, centre.y};
    }
    // The finger point that puts a dragged deco onto the silhouette's deco.
    host::Vector2 DropPointFor(const QLXDecoShadow& s) const {
        return ScreenOf(s.Deco()->transform()->position() - host::Vector3{0, 1, 0});
    }
    // The silhouettes of the id still to fill, in list order.
    std::vector<QLXDecoShadow> Left(int id) const {
        std::vector<QLXDecoShadow> left;
        for (const QLXDecoShadow& s : this->game->ListDecoShadows())
            if (s.Id == id) left.push_back(s);
        return left;
    }
    const QLXDecoShadow& Loaded(int id, int nth = 0) const {
        for (const QLXDecoShadow& s : *this->loaded)
            if (s.Id == id && nth-- == 0) return s;
        throw std::runtime_error("no silhouette " + std::to_string(id));
    }
    int ItemIndex(int id) const {
        for (std::size_t i = 0; i < this->tray->LstInfos.size(); ++i)
            if (this->tray->LstInfos[i]->Id == id) return static_cast<int>(i);
        return -1;
    }
    std::vector<int> TrayIds() const {
        std::vector<int> ids;
        for (const auto& info : this->tray->LstInfos) ids.push_back(info->Id);
        return ids;
    }
    // Decos flying or dragged: those drawn on the DecoUI layer.
    int Loose() const {
        int count = 0;
        for (QLXDeco* d : host::GameObject::FindObjectsOfType<QLXDeco>())
            if (d->Spr() && d->Spr()->gameObject()->layer() == LayerIdDefine::DecoUI) ++count;
        return count;
    }

    // ---- fingers: each touch change is followed by a frame ----
    void Down(host::Vector2 p) {
        script.Down(0, p);
        this->Frame();
    }
    void Move(host::Vector2 p) {
        script.Move(0, p);
        this->Frame();
    }
    void Up(host::Vector2 p) {
        script.Up(0, p);
        this->Frame();
    }
    // Lifts an item out of the tray and carries it to `to`, finger still down.
    void LiftTo(int id, host::Vector2 to) {
        const host::Vector2 from = ItemPoint(ItemIndex(id));
        Down(from);
        Move(from + host::Vector2{0, 20});
        Move(from + host::Vector2{0, 60});
        this->Frames(2);
        for (int i = 1; i <= 6; ++i)
            Move(from + host::Vector2{0, 60} + (to - from - host::Vector2{0, 60}) * (i / 6.0f));
    }
    void Drop(int id, host::Vector2 to) {
        LiftTo(id, to);
        Up(to);
        this->Frames(2);
    }

    // Frames until the task is over (an automatic fill takes about 0.5 s), at most `limit`.
    template <class T>
    T Await(host::Task<T> task, int limit = 180) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) this->Frame();
        if (!task.IsCompleted()) throw std::runtime_error("the task did not end");
        if constexpr (!std::is_void_v<T>) return task.Result();
    }

    host::GestureScript script;
    FakePlayMode* mode = nullptr;
    FillShadowGameHint* hint = nullptr;
};

using RoomPlayFixture = RoomPlayFixtureOn<AtlasFixture>;

}  // namespace velmo::testing
