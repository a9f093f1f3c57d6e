/*
 * Registers each object in a process-wide slot table, so that a slot and generation pair can still
 * be checked after its object is gone. Construction acquires a slot and copies its generation;
 * destruction clears the slot, raises the generation and frees the index for reuse. The destroy
 * operations ignore null, and they and Instantiate hand the work to the current engine's world or
 * templates.
 */
#include "host/core/Object.h"

#include <vector>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/core/World.h"

namespace host {

namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never used, so a default Ref reads as none.
struct Registry {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> free;
    int nextInstanceId = 1;
};

Registry& registry() {
    // Built during the first Object's construction at the latest, so it outlives objects with
    // static storage.
    static Registry r;
    return r;
}

std::uint32_t Acquire(Object* object) {
    auto& r = registry();
    std::uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[index].object = object;
    return index;
}

}  // namespace

namespace detail {

Object* ResolveObject(std::uint32_t slot, std::uint32_t generation) noexcept {
    const auto& r = registry();
    if (slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    // After a slot is reused, only the generation tells its objects apart: the pair (1, 1) gives
    // null once slot 1 has moved to generation 2, even if a new object sits there.
    return s.generation == generation ? s.object : nullptr;
}

std::uint32_t ObjectSlot(const Object* object) noexcept { return object->slot_; }
std::uint32_t ObjectGeneration(const Object* object) noexcept { return object->generation_; }

}  // namespace detail

bool IsAlive(const Object* object) noexcept {
    return object && detail::ResolveObject(detail::ObjectSlot(object), detail::ObjectGeneration(object)) == object;
}

Object::Object() : slot_(Acquire(this)), instanceId_(registry().nextInstanceId++) {
    generation_ = registry().slots[slot_].generation;
}

Object::Object(const Object& other) : Object() { name_ = other.name_; }

Object::~Object() {
    auto& r = registry();
    Slot& s = r.slots[slot_];
    s.object = nullptr;
    ++s.generation;
    // On wrapping past 4294967295 the generation restarts at 1, so no slot is left with generation
    // 0.
    if (s.generation == 0) s.generation = 1;
    r.free.push_back(slot_);
}

void Object::Destroy(Object* object) {
    if (!IsAlive(object)) return;
    Engine::Current().world().Destroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    Engine::Current().world().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!IsAlive(object)) return;
    Engine::Current().world().DontDestroyOnLoad(object);
}

GameObject* Object::Instantiate(std::string_view templateName, Transform* parent, bool keepWorld) {
    return Engine::Current().templates().Instantiate(templateName, parent, keepWorld);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool keepWorld) {
    return Engine::Current().templates().Clone(original, parent, keepWorld);
}

}  // namespace host
