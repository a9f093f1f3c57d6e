#pragma once
// Transform: placement of a game object (local position, rotation and scale under its parent) and its
// place in the hierarchy (parent, ordered children, sibling index).

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/core/Component.h"
#include "host/math/Matrix4x4.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"

namespace host {

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Vector3 position() const;
    void SetPosition(const Vector3& p);

    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    // World scale, ignoring the skew a rotated parent would add.
    Vector3 lossyScale() const;

    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);
    void Translate(const Vector3& delta);

    const Matrix4x4& localToWorldMatrix() const;
    // Counts the changes that may have moved this transform in the world (its own, an ancestor's, a new
    // parent), so a cache of something placed by it stays valid while the count stays the same.
    std::uint64_t placementChanges() const { return placementChanges_; }
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Keeping world placement (the default) or keeping the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;
    // Takes over another transform's local placement, as a copy of it needs (a rect transform also
    // takes its anchored placement, so the copy lands at its anchors in whatever parent it gets).
    virtual void CopyPlacementFrom(const Transform& source);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Among the parent's children (or among the roots).
    int GetSiblingIndex() const;
    // Removes and re-inserts; an index past the end puts it last, a negative one first.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name or by path ("Panel/AD/Close"), inactive ones included.
    Transform* Find(std::string_view path) const;

protected:
    // Hooks for derived transforms (the UI's rect transform).
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged(bool /*worldPositionStays*/) {}
    virtual void OnLocalChanged() {}

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void AdoptHierarchyFrom(Transform& old);

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    int rootIndex_ = -1;  // place among the roots, kept by the world
    std::vector<Transform*> children_;
    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity();
    mutable bool dirty_ = true;
    std::uint64_t placementChanges_ = 0;
};

}  // namespace host
