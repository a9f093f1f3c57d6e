#pragma once
// A home world on the null backend: the shipped tables, the shipped theme bundles of the home shell and
// the configured groups, an area manager and a HiveManager wearing the home's templates.

#include <filesystem>
#include <string>
#include <vector>

#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveObjectTemplates.h"
#include "host/core/GameObject.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "tests/game/Content/GameContentFixture.h"

namespace velmo::testing {

class HiveRoomFixture : public GameContentFixture {
protected:
    void SetUp() override {
        GameContentFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* name : {"99001", "99002", "99003", "200000"}) CopyBuiltBundle(name);
        HiveObjectTemplates::Register(engine->templates());
        area = host::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
        hive = host::GameObject::Create("Hive Manager")->AddComponent<HiveManager>();
        hive->SetAreaManager(area);
        HiveObjectTemplates::Use(*hive);
    }

    void CopyBuiltBundle(const std::string& name) {
        const std::string file = name + ".bundle";
        std::filesystem::copy(BuiltBundles() / file, folder.path() / "streaming-assets" / "Android" / file,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    // Steps frames until the task completes (atlases load in a later frame).
    template <class T>
    T Await(const host::Task<T>& task, int frames = 30) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        if constexpr (!std::is_void_v<T>) return task.Result();
    }

    // A 30 by 30 room, as the home builds every room.
    DecoRoot* Room(int index = 0, host::Vector3 at = {0, 0, 0}) { return hive->CreateARoom(index, at, {30, 30, 0}); }
    DecoRoot* BuiltRoom(std::vector<std::string> groups, std::string layout, int index = 0,
                        host::Vector3 at = {0, 0, 0}) {
        DecoRoot* room = Room(index, at);
        Await(hive->CreateAndApplyARoom(room, HiveRoomCloneModel{index, static_cast<int>(at.x),
                                                                 static_cast<int>(at.y), std::move(groups),
                                                                 std::move(layout)}));
        return room;
    }

    static std::shared_ptr<HiveDecoInfo> InfoOf(const Deco* deco) { return deco->ParseInfo<HiveDecoInfo>(); }
    // The decorations of the room's tree (the room left out) whose group id is `group` ("" for those
    // of no group).
    static std::vector<Deco*> InGroup(DecoRoot* room, const std::string& group) {
        std::vector<Deco*> result;
        for (Deco* deco : room->GetAllChilds())
            if (InfoOf(deco)->GroupId == group) result.push_back(deco);
        return result;
    }
    static std::string SpriteName(const Deco* deco) {
        const host::Ref<host::Sprite> sprite = deco->Spr() ? deco->Spr()->sprite() : host::Ref<host::Sprite>();
        return sprite ? sprite->name() : "";
    }
    // The decoration standing or hanging under this one, none on a room's own floor.
    static Deco* Under(const Deco* deco) {
        const auto piece = deco->PieceParent();
        Deco* parent = piece ? piece->DecoParent() : nullptr;
        return parent && parent->TreeLevel() > 0 ? parent : nullptr;
    }
    std::vector<std::string> Errors() { return log->Texts(host::LogType::Error); }

    AreaManager* area = nullptr;
    HiveManager* hive = nullptr;
};

}  // namespace velmo::testing
