#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace swarm {

enum class Space { World, Self };

// Position, rotation and scale of a GameObject, and its place in the hierarchy.
// Every object has exactly one, created with the object; it cannot be destroyed on its own.
// World values are kept, not worked out on every read: a root's are made when it is set; a
// child's are brought up to date when read (see Transform.cpp), so moving a parent costs its
// children nothing until one of them is read.
class Transform final : public Component {
 public:
  Transform() = default;

  Vector3 position() const {
    UpdateWorld();
    return worldPosition_;
  }
  void position(const Vector3& worldPosition);
  const Vector3& localPosition() const { return localPosition_; }
  void localPosition(const Vector3& value);
  Quaternion rotation() const {
    UpdateWorld();
    return worldRotation_;
  }
  void rotation(const Quaternion& worldRotation);
  const Quaternion& localRotation() const { return localRotation_; }
  void localRotation(const Quaternion& value);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void eulerAngles(const Vector3& degrees) { rotation(Quaternion::Euler(degrees)); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void localEulerAngles(const Vector3& degrees) { localRotation(Quaternion::Euler(degrees)); }
  const Vector3& localScale() const { return localScale_; }
  void localScale(const Vector3& value);
  // World scale, ignoring skew from rotated, non-uniformly scaled parents.
  Vector3 lossyScale() const {
    UpdateWorld();
    return worldScale_;
  }
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  // The three world values at once, brought up to date once.
  void GetWorldPose(Vector3& position, Quaternion& rotation, Vector3& lossyScale) const {
    UpdateWorld();
    position = worldPosition_;
    rotation = worldRotation_;
    lossyScale = worldScale_;
  }

  // Axes in world space. Setting forward looks along it (world up kept); setting right or up
  // rotates from that axis to the given direction.
  Vector3 forward() const { return rotation().Forward(); }
  void forward(const Vector3& direction);
  Vector3 right() const { return rotation().Right(); }
  void right(const Vector3& direction);
  Vector3 up() const { return rotation().Up(); }
  void up(const Vector3& direction);

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;
  // Column-major 4x4 local-to-world matrix (translation in elements 12..14), for renderers.
  void LocalToWorldMatrix(float out[16]) const;

  // Hierarchy. Reparenting keeps the world position by default and re-evaluates activity.
  Transform* parent() const { return parent_; }
  void parent(Transform* newParent) { SetParent(newParent, true); }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  // Null for an index out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or a path "A/B" of names; inactive children are included.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* other) const;
  void DetachChildren();

  // Sibling order (among the parent's children, or among the scene roots).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Goes up each time the world pose is worked out anew (after a change of this transform's or
  // an ancestor's position, rotation or scale, or a new parent): a reader that saw the same
  // count before can keep what it worked out from the pose.
  std::uint32_t changes() const {
    UpdateWorld();
    return worldVersion_;
  }

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  // The world values were just made: notes whether they are the identity, counts the change.
  void NoteNewWorld() const;
  // A root set since it was made is always up to date; only a child has work to do here.
  void UpdateWorld() const {
    if (parent_ || dirty_) RecomputeWorld();
  }
  void RecomputeWorld() const;
  // No parent, or one whose world values are the identity.
  bool ParentIsIdentity() const;
  std::vector<Transform*>& Siblings();

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint32_t rootSlot_ = 0;  // where it last was among the scene's roots (a hint)
  // The world values, made from the local ones and the parent's world values.
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_ = Vector3::one();
  mutable bool dirty_ = true;  // own local values changed since the world values were made
  // The world values are exactly the identity (no move, turn or scale): a child's world values
  // are then its local ones, with no arithmetic to round them.
  mutable bool worldIdentity_ = true;
  mutable std::uint32_t worldVersion_ = 0;  // goes up at each recompute of the world values
  mutable std::uint32_t parentSeen_ = 0;    // the parent's worldVersion_ they were made from
};

}  // namespace swarm
