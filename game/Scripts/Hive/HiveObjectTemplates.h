#pragma once
// HiveObjectTemplates: the home's object templates, registered by name for the scene that holds the home:
// a room (a DecoRoot whose sprite only carries its sorting layer: the floor is its tile group), and a
// decoration and a group icon (a Deco drawn by a child sprite, with a box collider for taps).
//
//   HiveObjectTemplates::Register(engine.templates());
//   HiveObjectTemplates::Use(*hiveManager);

#include "host/core/Templates.h"

namespace velmo {

class HiveManager;

class HiveObjectTemplates {
public:
    static constexpr const char* kRoom = "HiveRoom";
    static constexpr const char* kDeco = "HiveDeco";
    static constexpr const char* kGroupIcon = "HiveGroupIcon";

    static void Register(host::Templates& templates);
    // Gives the manager these three templates.
    static void Use(HiveManager& manager);
};

}  // namespace velmo
