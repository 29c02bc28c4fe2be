#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"

namespace swarm {

class GameObject;
class Transform;

// Makes a copy of a template named "<name>(Clone)" in the current scene. Awake then OnEnable of
// its components run inside this call when the copy is active. With a parent, the template's
// local position, rotation and scale are kept under it.
GameObject* Instantiate(const Prefab& original, Transform* parent = nullptr);
// As above, then places the copy at a world position and rotation.
GameObject* Instantiate(const Prefab& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Null-safe forms for templates looked up by path: a null template gives null (and a log line).
GameObject* Instantiate(const Prefab* original, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace swarm
