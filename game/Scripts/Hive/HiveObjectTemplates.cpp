#include "game/Scripts/Hive/HiveObjectTemplates.h"

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveGroupIconEdit.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveRoomShadow.h"
#include "host/assets/Resources.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/PolygonCollider2D.h"
#include "host/render/SpriteRenderer.h"
#include "kit/Fingers/FingerEventObjectTrigger.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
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

// A decoration, or a group icon with its own editing; taps and pans reach the editing.
template <class Edit>
host::GameObject* BuildDeco(const char* name) {
    host::GameObject* go = host::GameObject::Create(name);
    auto* deco = go->AddComponent<Deco>();
    deco->SetSpr(host::GameObject::Create("Sprite", go->transform())->AddComponent<host::SpriteRenderer>());
    deco->SetBoxCol(go->AddComponent<host::BoxCollider2D>());
    auto* edit = go->AddComponent<Edit>();
    edit->SetDeco(deco);
    auto* trigger = go->AddComponent<FingerEventObjectTrigger>();
    const host::Ref<Edit> self(edit);
    trigger->onTap.Subscribe(edit, [self](host::GestureRecognizer& gesture) {
        if (Edit* e = self.Get()) e->OnTapEvent(gesture);
    });
    trigger->onPan.Subscribe(edit, [self](host::GestureRecognizer& gesture) {
        if (Edit* e = self.Get()) e->OnPanEvent(gesture);
    });
    return go;
}

host::Ref<host::Sprite> ArtSprite(const char* name) {
    host::AssetBundle* folder = host::Resources::Current().Folder(HiveObjectTemplates::kArtResource).Get();
    host::Ref<host::Sprite> sprite = folder ? folder->LoadAsset<host::Sprite>(name) : host::Ref<host::Sprite>();
    if (!sprite) host::Debug::LogWarning(std::string("HiveObjectTemplates: no picture \"") + name + "\"");
    return sprite;
}

host::GameObject* Badge(const char* name, const char* sprite, host::Transform* parent, host::Vector2 at) {
    host::GameObject* go = host::GameObject::Create(name, parent);
    auto* renderer = go->AddComponent<host::SpriteRenderer>();
    renderer->SetSprite(ArtSprite(sprite));
    renderer->SetSortingOrder(1);  // over the floor outline, still under every room
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    return go;
}

host::GameObject* BuildRoomShadow() {
    host::GameObject* go = host::GameObject::Create("Room Shadow");
    auto* shadow = go->AddComponent<HiveRoomShadow>();
    auto* floor = go->AddComponent<host::SpriteRenderer>();
    floor->SetSprite(ArtSprite("shadow_room"));
    floor->SetColor(HiveObjectTemplates::kShadowColor);
    // The floor's four corners, from the room's front corner where the object stands.
    const host::Vector3 size = HiveManager::kRoomSize;
    std::vector<host::Vector2> corners;
    for (const host::Vector3 corner : {host::Vector3{0, 0, 0}, {size.x, 0, 0}, {size.x, size.y, 0}, {0, size.y, 0}})
        corners.push_back(IsoWorld::IsoToWorld(corner));
    go->AddComponent<host::PolygonCollider2D>()->SetPoints(corners);
    const host::Vector2 centre = IsoWorld::IsoToWorld({size.x / 2, size.y / 2, 0});
    shadow->SetBadges(Badge("ObjPlusBuyable", "plus_buyable", go->transform(), centre),
                      Badge("ObjPlusNotEnoughPrice", "plus_not_enough", go->transform(), centre));
    auto* trigger = go->AddComponent<FingerEventObjectTrigger>();
    const host::Ref<HiveRoomShadow> self(shadow);
    trigger->onTap.Subscribe(shadow, [self](host::GestureRecognizer& gesture) {
        if (HiveRoomShadow* s = self.Get()) s->OnTapEvent(gesture);
    });
    return go;
}

}  // namespace

void HiveObjectTemplates::Register(host::Templates& templates) {
    templates.Register(kRoom, BuildRoom);
    templates.Register(kDeco, [] { return BuildDeco<HiveDecoEdit>("Deco"); });
    templates.Register(kGroupIcon, [] { return BuildDeco<HiveGroupIconEdit>("Group Icon"); });
    templates.Register(kRoomShadow, BuildRoomShadow);
}

void HiveObjectTemplates::Use(HiveManager& manager) {
    manager.SetTemplates(kDeco, kRoom, kGroupIcon);
    manager.SetShadowTemplate(kRoomShadow);
}

}  // namespace velmo
