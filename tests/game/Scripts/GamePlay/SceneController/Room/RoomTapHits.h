#pragma once
// RoomTapHits: what a finger's tap meets in a built room, for the tests that tap find-out rooms: the decos
// under a screen point front to back (none when the UI takes the tap first), and a deco's room data.

#include <memory>
#include <optional>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/math/Vector2.h"
#include "host/ui/EventSystem.h"
#include "host/ui/PhysicsRaycasterBridge.h"

namespace velmo::testing {

struct RoomTapHits {
    static std::shared_ptr<DecoInfo> InfoOf(const QLXDeco* deco) {
        return deco ? std::dynamic_pointer_cast<DecoInfo>(deco->Info) : nullptr;
    }
    static std::optional<std::vector<QLXDeco*>> RoomHits(host::Vector2 point) {
        std::vector<QLXDeco*> decos;
        bool first = true;
        for (const host::RaycastResult& hit : host::EventSystem::current().RaycastAll(point)) {
            if (!hit.gameObject) continue;
            if (first && !dynamic_cast<const host::PhysicsRaycasterBridge*>(hit.module)) return std::nullopt;
            first = false;
            if (auto* deco = hit.gameObject->GetComponentInParent<QLXDeco>()) decos.push_back(deco);
        }
        return decos;
    }
};

}  // namespace velmo::testing
