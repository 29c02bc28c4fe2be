/*
 * Keeps each transform's local pose and its cached world pose, and edits the parent and child
 * links between transforms. Setters given world values convert them into the parent's space, store
 * them as local values and call MarkDirty; readers go through UpdateWorld, which climbs to the
 * root and recomputes on the way back down only the levels that are out of date. Staleness is
 * found by comparing the parent's worldVersion_ with the parentSeen_ kept from the last
 * computation, so code that changes a local value or parent_ must call MarkDirty afterwards.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace swarm {
namespace {
// A scale of zero cannot be undone, so the result is 0 on that axis instead of an infinity or NaN
// that would spread into local values: (4, 3, 5) over (2, 0, 1) gives (2, 0, 5).
float SafeDiv(float a, float b) {
  return b == 0.0f ? 0.0f : a / b;
}
Vector3 SafeDiv(const Vector3& a, const Vector3& b) {
  return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)};
}
}  // namespace

// World values are pulled, not pushed: a change marks only this transform, and a read brings the
// chain above it up to date, recomputing a level when its own values changed or its parent's
// world values are newer than the ones it was computed from. Moving a parent thus costs nothing
// per child until a child is read.
void Transform::MarkDirty() {
  // A root's world values are its local ones: made at once, a read never finds them out of date.
  if (!parent_) {
    worldScale_ = localScale_;
    worldRotation_ = localRotation_;
    worldPosition_ = localPosition_;
    NoteNewWorld();
    return;
  }
  dirty_ = true;
}

// The comparison is exact on purpose, since worldIdentity_ lets children skip the arithmetic
// altogether. A rotation of (0, 0, 0, -1) turns nothing either but fails the test, which merely
// sends children down the general path.
void Transform::NoteNewWorld() const {
  worldIdentity_ = worldPosition_.x == 0.0f && worldPosition_.y == 0.0f &&
                   worldPosition_.z == 0.0f && worldRotation_.x == 0.0f &&
                   worldRotation_.y == 0.0f && worldRotation_.z == 0.0f &&
                   worldRotation_.w == 1.0f && worldScale_.x == 1.0f && worldScale_.y == 1.0f &&
                   worldScale_.z == 1.0f;
  dirty_ = false;
  ++worldVersion_;
}

void Transform::RecomputeWorld() const {
  if (parent_) {
    parent_->UpdateWorld();
    // Returning without NoteNewWorld leaves worldVersion_ alone, so the children of an unchanged
    // transform see no change either.
    if (!dirty_ && parentSeen_ == parent_->worldVersion_) return;
    parentSeen_ = parent_->worldVersion_;
    if (parent_->worldIdentity_) {
      // A holder at the origin (an object pool, say): the very values the products would give.
      worldScale_ = localScale_;
      worldRotation_ = localRotation_;
      worldPosition_ = localPosition_;
    } else if (localPosition_.x == 0.0f && localPosition_.y == 0.0f && localPosition_.z == 0.0f &&
               localRotation_.x == 0.0f && localRotation_.y == 0.0f && localRotation_.z == 0.0f &&
               localRotation_.w == 1.0f && localScale_.x == 1.0f && localScale_.y == 1.0f &&
               localScale_.z == 1.0f) {
      // A part sitting at its parent's origin (a look, an emitter): the parent's values.
      worldScale_ = parent_->worldScale_;
      worldRotation_ = parent_->worldRotation_;
      worldPosition_ = parent_->worldPosition_;
    } else {
      // Scale is applied before rotation, and the parent's position is added last. With an
      // unrotated parent at x = 10 and scale 2, a local x of 3 lands at 10 + 2 * 3 = 16.
      worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
      worldRotation_ = parent_->worldRotation_ * localRotation_;
      worldPosition_ =
          parent_->worldPosition_ +
          parent_->worldRotation_ * Vector3::Scale(parent_->worldScale_, localPosition_);
    }
  } else {
    // A root comes here while dirty_ still has its initial value, before any setter has run; from
    // then on MarkDirty makes its world values directly.
    if (!dirty_) return;
    worldScale_ = localScale_;
    worldRotation_ = localRotation_;
    worldPosition_ = localPosition_;
  }
  NoteNewWorld();
}

bool Transform::ParentIsIdentity() const {
  if (!parent_) return true;
  parent_->UpdateWorld();
  return parent_->worldIdentity_;
}

void Transform::position(const Vector3& p) {
  // ParentIsIdentity is also true without a parent, so parent_ is not null in the second branch.
  // The shortcut stores p exactly, with no rounding.
  localPosition_ = ParentIsIdentity() ? p : parent_->InverseTransformPoint(p);
  MarkDirty();
}

void Transform::localPosition(const Vector3& value) {
  localPosition_ = value;
  MarkDirty();
}

void Transform::rotation(const Quaternion& q) {
  // Solves parent * local = q for local: under a parent turned 90 degrees about y, a wanted world
  // turn of 120 about y is stored as 30. Normalizing afterwards keeps rounding from building up
  // when rotations are set from earlier ones.
  localRotation_ = ParentIsIdentity() ? q : Quaternion::Inverse(parent_->rotation()) * q;
  localRotation_.Normalize();
  MarkDirty();
}

void Transform::localRotation(const Quaternion& value) {
  localRotation_ = value;
  MarkDirty();
}

void Transform::localScale(const Vector3& value) {
  localScale_ = value;
  MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  rotation(q);
  position(p);
}

void Transform::forward(const Vector3& direction) {
  rotation(Quaternion::LookRotation(direction));
}
void Transform::right(const Vector3& direction) {
  rotation(Quaternion::FromToRotation(Vector3::right(), direction));
}
void Transform::up(const Vector3& direction) {
  rotation(Quaternion::FromToRotation(Vector3::up(), direction));
}

void Transform::Translate(const Vector3& t, Space relativeTo) {
  // TransformDirection turns t but does not scale it, so a Self move of length 1 covers one world
  // unit whatever the object's scale.
  position(position() + (relativeTo == Space::Self ? TransformDirection(t) : t));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  const Quaternion r = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes and needs no parent. Multiplying on
  // the left turns about the world axes, so that branch works on the world rotation and lets the
  // setter convert it back.
  if (relativeTo == Space::Self)
    localRotation(localRotation_ * r);
  else
    rotation(r * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  const Quaternion r = Quaternion::AngleAxis(angle, axis);
  if (relativeTo == Space::Self)
    localRotation(localRotation_ * r);
  else
    rotation(r * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 d = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the current rotation stays.
  if (d.sqrMagnitude() < 1e-12f) return;
  rotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  UpdateWorld();
  return worldPosition_ + worldRotation_ * Vector3::Scale(worldScale_, p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  UpdateWorld();
  // Undoes TransformPoint in reverse order: position, rotation, then scale. On an axis with zero
  // world scale the answer is 0.
  return SafeDiv(Quaternion::Inverse(worldRotation_) * (p - worldPosition_), worldScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  UpdateWorld();
  return worldRotation_ * Vector3::Scale(worldScale_, v);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  UpdateWorld();
  return SafeDiv(Quaternion::Inverse(worldRotation_) * v, worldScale_);
}

void Transform::LocalToWorldMatrix(float m[16]) const {
  UpdateWorld();
  const Vector3 ax = worldRotation_ * Vector3(worldScale_.x, 0, 0);
  const Vector3 ay = worldRotation_ * Vector3(0, worldScale_.y, 0);
  const Vector3 az = worldRotation_ * Vector3(0, 0, worldScale_.z);
  const Vector3 columns[4] = {ax, ay, az, worldPosition_};
  // Each pass fills one column: c = 1 writes m[4] to m[7], and c = 3 writes the position to m[12]
  // to m[14] with 1 in m[15]. The scale shows as the length of the first three columns.
  for (int c = 0; c < 4; ++c) {
    m[4 * c] = columns[c].x;
    m[4 * c + 1] = columns[c].y;
    m[4 * c + 2] = columns[c].z;
    m[4 * c + 3] = c == 3 ? 1.0f : 0.0f;
  }
}

// Returns the live list, not a copy, so callers reorder or relink the hierarchy by editing it.
std::vector<Transform*>& Transform::Siblings() {
  if (parent_) return parent_->children_;
  Scene* scene = gameObject()->scene();
  scene->CompactRoots();
  return scene->roots_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Starting at newParent itself also catches parenting to oneself. A cycle would make root() and
  // the climb in RecomputeWorld run without end.
  for (const Transform* t = newParent; t; t = t->parent_) {
    if (t == this) {
      Debug::LogError("SetParent: '" + name() + "' cannot become a child of its own descendant");
      return;
    }
  }
  if (newParent && newParent->gameObject()->scene() != gameObject()->scene()) {
    Debug::LogError("SetParent: '" + name() + "' and its new parent are in different scenes");
    return;
  }
  // The world pose has to be read while parent_ is still the old one.
  const Vector3 p = position();
  const Quaternion q = rotation();
  const Vector3 s = lossyScale();
  // Siblings() depends on parent_, so the old list is fetched and edited before the assignment and
  // the new one after it.
  auto& old = Siblings();
  old.erase(std::find(old.begin(), old.end(), this));
  parent_ = newParent;
  auto& now = Siblings();
  if (!parent_) rootSlot_ = static_cast<std::uint32_t>(now.size());
  now.push_back(this);
  // Needed even when the local values stay: the new parent's version could happen to equal
  // parentSeen_, and the old world values would then pass as current.
  MarkDirty();
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(p);
      localRotation_ = (Quaternion::Inverse(parent_->rotation()) * q).normalized();
      localScale_ = SafeDiv(s, parent_->lossyScale());
    } else {
      localPosition_ = p;
      localRotation_ = q;
      localScale_ = s;
    }
    // For a new root the earlier call built the world values from the old local ones, so they are
    // made again here.
    MarkDirty();
  }
  gameObject()->RefreshActive();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  std::size_t start = 0;
  while (at) {
    const std::size_t slash = path.find('/', start);
    // For "A/B" the first pass takes "A" and moves start to 2, and the second takes "B" and
    // returns. The first child that matches is followed, with no return to a later sibling of the
    // same name.
    const std::string part = path.substr(start, slash == std::string::npos ? slash : slash - start);
    const Transform* next = nullptr;
    for (const Transform* c : at->children_)
      if (!c->gameObject()->destroyed() && c->name() == part) {
        next = c;
        break;
      }
    if (slash == std::string::npos) return const_cast<Transform*>(next);
    at = next;
    start = slash + 1;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
  // The walk begins at this transform, so it counts as a child of itself; a null other gives
  // false.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

// SetParent removes the child from children_, which is what ends the loop. Going from the back
// shifts no other child, and the children join the roots in reverse order.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
  auto& s = const_cast<Transform*>(this)->Siblings();
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& s = Siblings();
  s.erase(std::find(s.begin(), s.end(), this));
  // The index counts places after this transform was taken out: in [A, B, C], moving A to 1 gives
  // [B, A, C], and 9 is clamped to 2, the end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// Order among siblings does not enter the world values, so nothing is marked dirty.
void Transform::SetAsLastSibling() {
  auto& s = Siblings();
  s.erase(std::find(s.begin(), s.end(), this));
  s.push_back(this);
}

}  // namespace swarm
