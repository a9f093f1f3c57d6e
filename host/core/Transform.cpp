/*
 * Keeps the local placement and the parent-child links of the scene tree, and derives world
 * placement from them on demand. The placement setters write local values, call MarkDirty, which
 * flags the whole subtree, and then OnLocalChanged; world setters first convert into the parent's
 * space and go through the local ones. localToWorldMatrix rebuilds a flagged matrix when it is
 * next read, climbing through the parents. Transforms without a parent are listed by the world, so
 * reparenting and reordering need a current engine.
 */
#include "host/core/Transform.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"

namespace host {

// Copies only the local placement. Parent, children and root index keep their defaults, so the
// copy starts outside the hierarchy, and dirty_ starts true, so its matrix is built on first read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

// Visits the whole subtree even where it is flagged already, since the placementChanges_ of each
// descendant has to grow too.
void Transform::MarkDirty() {
    ++placementChanges_;
    if (dirty_) {
        // Children may still be clean if they were read after our last change.
        for (Transform* c : children_) c->MarkDirty();
        return;
    }
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The parent's matrix stands on the left, so a point is placed by the local values first
        // and by the ancestors after.
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
    OnLocalChanged();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    MarkDirty();
    OnLocalChanged();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for local, hence the inverse on the left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& d) { SetLocalRotation(Quaternion::Euler(d.x, d.y, d.z)); }
Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Quaternion::Euler(d.x, d.y, d.z)); }

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
    OnLocalChanged();
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = q;
    MarkDirty();
    OnLocalChanged();
}

void Transform::Translate(const Vector3& delta) { SetPosition(position() + delta); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
// Directions use the rotation alone, so scale does not change their length; the Vector pair below
// goes through the matrix.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, which is how SetParent also refuses to make an object
// its own parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    World& world = Engine::Current().world();
    // World values are read before the links change; afterwards they would be worked out under the
    // new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    OnBeforeTransformParentChanged();

    if (parent_)
        std::erase(parent_->children_, this);
    else
        world.RemoveRoot(*this);
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        world.AddRoot(*this);

    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(worldPos) : worldPos;
        localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot;
        if (parent_) {
            const Vector3 ps = parent_->lossyScale();
            // A parent scale of 0 cannot be divided out, so the world value is kept as the local
            // one. World scale 6 under parent scale 2 gives local 3.
            auto safe = [](float w, float p) { return p == 0 ? w : w / p; };
            localScale_ = Vector3(safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z));
        } else {
            localScale_ = worldScale;
        }
    }
    MarkDirty();
    world.TouchHierarchy();
    OnTransformParentChanged(worldPositionStays);
    // Active state depends on the new ancestors: moving under an inactive parent switches off the
    // callbacks of the subtree's behaviours.
    if (GameObject* go = gameObject()) world.OnActiveChanged(*go);
}

void Transform::CopyPlacementFrom(const Transform& source) {
    SetLocalPositionAndRotation(source.localPosition(), source.localRotation());
    SetLocalScale(source.localScale());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        Engine::Current().world().roots();  // brings root indices up to date
        return std::max(rootIndex_, 0);
    }
    const auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    World& world = Engine::Current().world();
    if (!parent_) {
        world.RemoveRoot(*this);
        // AddRoot takes a negative index as "append", so negatives are raised to 0 to mean first.
        world.AddRoot(*this, std::max(index, 0));
    } else {
        auto& siblings = parent_->children_;
        const auto from = std::find(siblings.begin(), siblings.end(), this);
        const int last = static_cast<int>(siblings.size()) - 1;
        // Staying in place changes nothing, and draw order and hit order need not be worked out again.
        if (from != siblings.end() && std::clamp(index, 0, last) == static_cast<int>(from - siblings.begin()))
            return;
        std::erase(siblings, this);
        // The index counts places after the removal: moving A to 1 in A, B, C leaves B, C and
        // gives B, A, C.
        const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    }
    world.TouchHierarchy();
}

void Transform::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : Engine::Current().world().roots();
    SetSiblingIndex(static_cast<int>(siblings.size()));
}

// Goes down one name per step, taking the first child that matches and never turning back: with
// two children named Panel, only the first is searched. An empty path gives nullptr, and the slash
// at the end of "Panel/" has no effect.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::AdoptHierarchyFrom(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    parent_ = std::exchange(old.parent_, nullptr);
    World& world = Engine::Current().world();
    children_ = std::move(old.children_);
    old.children_.clear();
    for (Transform* c : children_) c->parent_ = this;
    if (parent_) {
        std::replace(parent_->children_.begin(), parent_->children_.end(), &old, this);
    } else {
        // old.parent_ is already null here, so GetSiblingIndex looks among the roots. The index
        // has to be read before RemoveRoot clears it.
        const int at = old.GetSiblingIndex();
        world.RemoveRoot(old);
        world.AddRoot(*this, at);
    }
    MarkDirty();
}

}  // namespace host
