/*
 * Builds the home's objects in code: each builder makes a root object, adds its main component,
 * hangs child pictures under it and wires its gestures. Register hands the builders to the
 * template store by name, and Use gives the manager the names it instantiates by, so Register has
 * to come before the manager makes its first object. Pictures come from one resource folder; one
 * that is missing leaves an object without that picture but with its colliders and handlers. Input
 * goes from a trigger through a checked Ref to the component that handles it.
 */
#include "game/Scripts/Hive/HiveObjectTemplates.h"

#include "game/Scripts/Hive/HiveDecoEdit.h"
#include "game/Scripts/Hive/HiveEditToolKit.h"
#include "game/Scripts/Hive/HiveFingerRaycaster.h"
#include "game/Scripts/Hive/HiveGroupIconEdit.h"
#include "game/Scripts/Hive/HiveManager.h"
#include "game/Scripts/Hive/HiveRoomShadow.h"
#include "host/assets/Resources.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/PolygonCollider2D.h"
#include "host/render/SortingLayer.h"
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
    // Edit can be any component with SetDeco, OnTapEvent and OnPanEvent. The calls are resolved at
    // compile time, so the two edit types need no common base for this.
    auto* edit = go->AddComponent<Edit>();
    edit->SetDeco(deco);
    auto* trigger = go->AddComponent<FingerEventObjectTrigger>();
    // The handlers hold a Ref and test it on every event, so a gesture that arrives after the
    // component is gone does nothing instead of calling through a dangling pointer.
    const host::Ref<Edit> self(edit);
    trigger->onTap.Subscribe(edit, [self](host::GestureRecognizer& gesture) {
        if (Edit* e = self.Get()) e->OnTapEvent(gesture);
    });
    trigger->onPan.Subscribe(edit, [self](host::GestureRecognizer& gesture) {
        if (Edit* e = self.Get()) e->OnPanEvent(gesture);
    });
    return go;
}

// A missing folder and a missing picture end the same way: one warning with the picture's name and
// an empty Ref. Callers pass that on to the renderer and carry on building.
host::Ref<host::Sprite> ArtSprite(const char* name) {
    host::AssetBundle* folder = host::Resources::Current().Folder(HiveObjectTemplates::kArtResource).Get();
    host::Ref<host::Sprite> sprite = folder ? folder->LoadAsset<host::Sprite>(name) : host::Ref<host::Sprite>();
    if (!sprite) host::Debug::LogWarning(std::string("HiveObjectTemplates: no picture \"") + name + "\"");
    return sprite;
}

// The position is relative to the parent. A badge gets no collider or trigger of its own, so a tap
// on it has to be caught by the parent's.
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
    // The corners go round the outline, (0, 0), (30, 0), (30, 30), (0, 30) on the grid; swapping
    // two neighbours would make the polygon cross itself. Collider and badges follow kRoomSize but
    // the floor picture is not scaled here, so a new room size also needs a matching picture.
    std::vector<host::Vector2> corners;
    for (const host::Vector3 corner : {host::Vector3{0, 0, 0}, {size.x, 0, 0}, {size.x, size.y, 0}, {0, size.y, 0}})
        corners.push_back(IsoWorld::IsoToWorld(corner));
    go->AddComponent<host::PolygonCollider2D>()->SetPoints(corners);
    // Half the room each way, grid point (15, 15). Both badges sit on this same spot, so they
    // cover each other if shown together.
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

// One of the toolkit's pictures under it, drawn above every room; a button is tappable on the deco UI layer.
host::SpriteRenderer* KitPicture(const char* name, const char* sprite, host::Transform* parent, host::Vector2 at,
                                 int order) {
    host::GameObject* go = host::GameObject::Create(name, parent);
    auto* renderer = go->AddComponent<host::SpriteRenderer>();
    renderer->SetSprite(ArtSprite(sprite));
    // Within this sorting layer the order only ranks the toolkit's own pictures: the ring has 0
    // and the buttons 1, so a button stays on top where they overlap.
    renderer->SetSortingLayerName(HiveObjectTemplates::kToolKitSortingLayer);
    renderer->SetSortingOrder(order);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    return renderer;
}

// The handler is a pointer to a HiveEditToolKit member, which lets one function wire all three
// buttons. The picture must already have its sprite, because the collider is measured from it.
template <class Handler>
void KitButton(host::SpriteRenderer* picture, HiveEditToolKit* kit, Handler handler) {
    host::GameObject* go = picture->gameObject();
    go->SetLayer(HiveFingerRaycaster::_decoUILayer);
    go->transform()->SetLocalScale({HiveObjectTemplates::kToolKitButtonScale, HiveObjectTemplates::kToolKitButtonScale, 1});
    auto* collider = go->AddComponent<host::BoxCollider2D>();
    if (const host::Ref<host::Sprite> sprite = picture->sprite()) {
        // The sprite's bounds don't include the object's scale, which then shrinks picture and
        // collider alike: a sprite 2 units wide gives a tappable width of 1.2. Without a sprite
        // the collider keeps its default size.
        const host::Vector3 size = sprite->bounds().size();
        collider->SetSize({size.x, size.y});
    }
    auto* trigger = go->AddComponent<FingerEventObjectTrigger>();
    const host::Ref<HiveEditToolKit> self(kit);
    trigger->onTap.Subscribe(kit, [self, handler](host::GestureRecognizer& gesture) {
        if (HiveEditToolKit* k = self.Get()) (k->*handler)(gesture);
    });
}

host::GameObject* BuildToolKit() {
    // The layer has to exist before KitPicture assigns it to a renderer by name.
    host::SortingLayer::Add(HiveObjectTemplates::kToolKitSortingLayer);
    host::GameObject* go = host::GameObject::Create("Tool Kit");
    auto* kit = go->AddComponent<HiveEditToolKit>();
    host::Transform* t = go->transform();
    host::SpriteRenderer* ring = KitPicture("Ring", "edit_ring", t, {0, 0}, 0);
    host::SpriteRenderer* ok = KitPicture("Ok", "edit_ok_on", t, {0, 1.25f}, 1);
    host::SpriteRenderer* rotate = KitPicture("Rotate", "edit_rotate", t, {-0.85f, 0.95f}, 1);
    host::SpriteRenderer* remove = KitPicture("Remove", "edit_remove", t, {0.85f, 0.95f}, 1);
    kit->SetRenderers(ring, ok);
    kit->SetOkSprites(ArtSprite("edit_ok_on"), ArtSprite("edit_ok_off"));
    kit->SetColors(HiveObjectTemplates::kRingValid, HiveObjectTemplates::kRingInvalid, HiveObjectTemplates::kRingCanSwap);
    // The OK button's collider is measured once, from "edit_ok_on"; showing the other sprite later
    // does not resize it here.
    KitButton(ok, kit, &HiveEditToolKit::OnTapOk);
    KitButton(rotate, kit, &HiveEditToolKit::OnTapRotate);
    KitButton(remove, kit, &HiveEditToolKit::OnTapRemove);
    // Dragging the ring drags the selection.
    ring->gameObject()->SetLayer(HiveFingerRaycaster::_decoUILayer);
    // A fixed size, not the sprite's: it reaches 0.4 above the centre, while the lowest buttons
    // are centred at 0.95. A button taller than about 1.1 units after scaling would overlap it,
    // and the two would compete for touches.
    ring->gameObject()->AddComponent<host::BoxCollider2D>()->SetSize({1.6f, 0.8f});
    auto* pan = ring->gameObject()->AddComponent<FingerEventObjectTrigger>();
    const host::Ref<HiveEditToolKit> self(kit);
    pan->onPan.Subscribe(kit, [self](host::GestureRecognizer& gesture) {
        if (HiveEditToolKit* k = self.Get()) k->OnPan(gesture);
    });
    return go;
}

}  // namespace

void HiveObjectTemplates::Register(host::Templates& templates) {
    templates.Register(kRoom, BuildRoom);
    // The lambdas choose the edit type and object name, giving a builder without arguments like
    // the others.
    templates.Register(kDeco, [] { return BuildDeco<HiveDecoEdit>("Deco"); });
    templates.Register(kGroupIcon, [] { return BuildDeco<HiveGroupIconEdit>("Group Icon"); });
    templates.Register(kRoomShadow, BuildRoomShadow);
    templates.Register(kToolKit, BuildToolKit);
}

void HiveObjectTemplates::Use(HiveManager& manager) {
    // All three parameters are strings in the order decoration, room, icon, so a swap would still
    // compile and only show once objects are made.
    manager.SetTemplates(kDeco, kRoom, kGroupIcon);
    manager.SetShadowTemplate(kRoomShadow);
}

}  // namespace velmo
