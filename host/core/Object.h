#pragma once
// Object: the base of everything that lives in the object world (game objects and components).
// Each object has a unique instance id and a slot in the liveness registry that Refs check.

#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/Ref.h"

namespace host {

class GameObject;
class Transform;

class Object {
public:
    Object();
    // A copy is a new object: a fresh instance id and slot, the same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique for the process, decimal in tween ids.
    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string_view name) { name_ = std::string(name); }

    // Destroys a game object (with its subtree) or a component at the end of the frame.
    static void Destroy(Object* object);
    // Destroys it now.
    static void DestroyImmediate(Object* object);
    // A root game object that scene loads leave alone (a child's root is kept).
    static void DontDestroyOnLoad(Object* object);

    // Builds the registered template by name (see Templates), or clones an object, then re-parents it.
    static GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr, bool keepWorld = false);
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool keepWorld = false);

private:
    friend std::uint32_t detail::ObjectSlot(const Object*) noexcept;
    friend std::uint32_t detail::ObjectGeneration(const Object*) noexcept;
    std::uint32_t slot_;
    std::uint32_t generation_;
    int instanceId_;
    std::string name_;
};

}  // namespace host
