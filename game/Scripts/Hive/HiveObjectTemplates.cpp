#include "game/Scripts/Hive/HiveObjectTemplates.h"

#include "game/Scripts/Hive/HiveManager.h"
#include "host/core/GameObject.h"
#include "host/physics/BoxCollider2D.h"
#include "host/render/SpriteRenderer.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"

namespace velmo {

namespace {

host::GameObject* BuildRoom() {
    host::GameObject* go = host::GameObject::Create("Room");
    auto* room = go->AddComponent<DecoRoot>();
    room->SetSpr(host::GameObject::Create("Sprite", go->transform())->AddComponent<host::SpriteRenderer>());
    return go;
}

host::GameObject* BuildDeco(const char* name) {
    host::GameObject* go = host::GameObject::Create(name);
    auto* deco = go->AddComponent<Deco>();
    deco->SetSpr(host::GameObject::Create("Sprite", go->transform())->AddComponent<host::SpriteRenderer>());
    deco->SetBoxCol(go->AddComponent<host::BoxCollider2D>());
    return go;
}

}  // namespace

void HiveObjectTemplates::Register(host::Templates& templates) {
    templates.Register(kRoom, BuildRoom);
    templates.Register(kDeco, [] { return BuildDeco("Deco"); });
    templates.Register(kGroupIcon, [] { return BuildDeco("Group Icon"); });
}

void HiveObjectTemplates::Use(HiveManager& manager) { manager.SetTemplates(kDeco, kRoom, kGroupIcon); }

}  // namespace velmo
