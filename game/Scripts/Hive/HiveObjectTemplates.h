#pragma once
// HiveObjectTemplates: the home's object templates, registered by name for the scene that holds the home:
// a room (a DecoRoot whose sprite only carries its sorting layer: the floor is its tile group), and a
// decoration and a group icon (a Deco drawn by a child sprite, with a box collider and a trigger whose taps
// and pans reach its HiveDecoEdit, a HiveGroupIconEdit for the icon), and a shadow
// room (the room-sized floor outline in the silhouette colour with its two plus badges, tappable over the
// whole floor), and the edit toolkit (a HiveEditToolKit with its ring and its OK, rotate and remove
// buttons, tappable on the deco UI layer, the ring dragging the selection). Their pictures are the
// built-in resource "HiveWorld".
//
//   HiveObjectTemplates::Register(engine.templates());
//   HiveObjectTemplates::Use(*hiveManager);

#include <cstdint>

#include "host/core/Templates.h"
#include "host/math/Color.h"

namespace velmo {

class HiveManager;

class HiveObjectTemplates {
public:
    static constexpr const char* kRoom = "HiveRoom";
    static constexpr const char* kDeco = "HiveDeco";
    static constexpr const char* kGroupIcon = "HiveGroupIcon";
    static constexpr const char* kRoomShadow = "HiveRoomShadow";
    static constexpr const char* kToolKit = "HiveEditToolKit";
    // The collider layers of decorations (tiles, carpets, wallpaper, indoor): the home view ignores them,
    // so a tap on a room reaches its shadow rather than a decoration, which only edit mode picks.
    static constexpr std::uint32_t kDecoLayersMask = (1u << 9) | (1u << 10) | (1u << 12) | (1u << 13);
    static constexpr const char* kArtResource = "HiveWorld";
    // The toolkit draws above every room.
    static constexpr const char* kToolKitSortingLayer = "HiveEdit";
    static constexpr float kToolKitButtonScale = 0.6f;
    static constexpr host::Color kRingValid{0.36f, 0.73f, 0.39f, 1};
    static constexpr host::Color kRingInvalid{0.88f, 0.35f, 0.31f, 1};
    static constexpr host::Color kRingCanSwap{0.29f, 0.56f, 0.85f, 1};
    // The shadow's floor, drawn under every room's floor so that an owned room covers its own shadow.
    static constexpr host::Color kShadowColor{0.56f, 0.62f, 0.72f, 0.85f};

    static void Register(host::Templates& templates);
    // Gives the manager these four templates.
    static void Use(HiveManager& manager);
};

}  // namespace velmo
