#pragma once
// A shipped room opened in the room scene on the real renderer (SDL dummy driver, 540 x 960, drawing only
// the frames a shot captures): the configuration tables read, the room's map taken from its bundle, the
// scene built with a set-up that builds the map and fits the camera, as the room's own set-up does.
//
//   testing::ShippedRoomScene room;
//   if (!room.Available()) GTEST_SKIP() << "no packed maps";
//   ASSERT_TRUE(room.Open(100000));
//   host::PixelImage shot = room.Shot();
//
// OpenPlayable(id) lets the scene's own room set-up open the room instead: the tray dealt, the clock set;
// OpenFindout(id) the scene's own find-out set-up: the room complete, its first wanted items in the tray.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/IRoomModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "host/render/SpriteRenderer.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "host/render/PngCodec.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tests/support/BuildTree.h"

namespace velmo::testing {

// Builds the map, fits the camera and opens the in-room view with an empty tray, then finishes the load.
class MapSetup : public IRoomModeSetup {
public:
    host::Ref<RoomManager> rooms;
    host::Ref<FillShadowGameScreenBound> bound;
    std::optional<RoomManager::Silhouettes> silhouettes;

    host::Task<bool> Init(int, std::string json) override { return Load(host::Ref<MapSetup>(this), std::move(json)); }

private:
    static host::Task<bool> Load(host::Ref<MapSetup> self, std::string json) {
        auto shadows = co_await self->rooms->Setup(json, host::Color(0.420f, 0.357f, 0.451f, 0.7f));
        if (!self || !shadows) co_return false;
        self->silhouettes = std::move(shadows);
        self->bound->Init();
        auto param = std::make_shared<UIViewRoomPlay::Param>();
        param->NeedSetupScroll = false;
        UIRoomViewManager::Instance()->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);
        VelmoSceneManager::Instance()->Finish();
        co_return true;
    }
};

class ShippedRoomScene {
public:
    ShippedRoomScene() : streaming_(host::testing::StreamingAssetsDir()) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend =
            std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false, true});
        sdl = backend.get();
        engine = std::make_unique<host::Engine>(
            host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
        host::AssetBundles::Current().SetStreamingAssetsPath(streaming_);
        host::Resources::Current().SetRoot(streaming_);
    }

    bool Available() const { return std::filesystem::exists(streaming_ / "Android" / "100000.bundle"); }
    // Frames until the task completes (5 s at most); its result.
    template <class T>
    T Await(const host::Task<T>& task) {
        for (int i = 0; i < 300 && !task.IsCompleted(); ++i) Step(1);
        if constexpr (!std::is_void_v<T>) return task.Result();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step(1.0 / 60);
    }

    // Reads the tables and the map, builds the scene and runs frames until the map is placed.
    bool Open(int roomId) { return OpenWith(roomId, false); }
    // The same scene with its own room set-up; true once the room is dealt and the in-room view is up.
    bool OpenPlayable(int roomId) { return OpenWith(roomId, true) && !objects.game->ListDecoShadows().empty(); }
    bool OpenFindout(int roomId) { return OpenWith(roomId, true, true) && objects.game->IsFindoutMode(); }

    // The window as drawn in the next frame; written to $VELMO_SHOT_DIR/name when that is set.
    host::PixelImage Shot(const std::string& name) {
        host::PixelImage image;
        sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { image = std::move(i); });
        Step(1);
        if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
            host::PngCodec::EncodeToFile(image, std::filesystem::path(dir) / name);
        return image;
    }

    host::SdlBackend* sdl = nullptr;
    std::unique_ptr<host::Engine> engine;
    RoomSceneBuilder::Objects objects;  // valid while the scene is open
    host::Ref<MapSetup> setup;

private:
    bool OpenWith(int roomId, bool ownSetup, bool findout = false) {
        if (!sdl->started()) return false;
        const std::string map = Prepare(roomId);
        if (map.empty()) return false;
        {
            host::BuildScope build(engine->world());
            host::GameObject* process = host::GameObject::Create("Process");
            host::Object::DontDestroyOnLoad(process);
            process->AddComponent<VelmoSceneManager>()->SetParam(UISceneRoom::Param(roomId, map, findout));
            objects = RoomSceneBuilder::Build();
            if (!ownSetup) {
                setup = host::GameObject::Create("Set-up")->AddComponent<MapSetup>();
                setup->rooms = objects.roomManager;
                setup->bound = objects.screenBound;
                objects.scene->SetRoomController(setup.Get());
            }
        }
        for (int i = 0; i < 120 && setup && !setup->silhouettes; ++i) Step(1);
        // The in-room view takes touches once it has faded in.
        for (int i = 0; i < 300 && objects.roomPlay->VisibilityState() != tarn::ui::VisibilityState::Shown; ++i)
            Step(1);
        return ownSetup ? objects.roomPlay->VisibilityState() == tarn::ui::VisibilityState::Shown
                        : setup->silhouettes.has_value();
    }

    // Reads the tables, registers the scene and answers the room's map text (empty when it has none).
    std::string Prepare(int roomId) {
        auto configs = ConfigManager::Init();
        for (int i = 0; i < 300 && !configs.IsCompleted(); ++i) Step(1);
        auto mapAtlas = VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(std::to_string(roomId));
        for (int i = 0; i < 60 && !mapAtlas.IsCompleted(); ++i) Step(1);
        if (!mapAtlas.Result()) return "";
        RoomSceneBuilder::Register(*engine);
        return mapAtlas.Result()->GetText(std::to_string(roomId));
    }

    std::filesystem::path streaming_;
};

// Fills one open silhouette the way a drop does (its item leaves the tray); false when none is open.
inline bool FillOne(FillShadowGame& game, UIDecoScroll& tray) {
    for (size_t i = 0; i < tray.LstInfos.size(); ++i) {
        const UIDecoScrollItem::Info& info = *tray.LstInfos[i];
        for (const QLXDecoShadow& s : game.ListDecoShadows()) {
            if (s.Id != info.Id || s.Color != info.Color || !s.Deco() || !s.Deco()->Spr()->enabled()) continue;
            const QLXDecoShadow target = s;
            tray.RemoveItemAt(static_cast<int>(i));
            game.FillDecoShadow(&target);
            return true;
        }
    }
    return false;
}

}  // namespace velmo::testing
