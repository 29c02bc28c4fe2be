#pragma once

#include <cstdint>
#include <string>

namespace swarm {

// Base of everything that lives in the scene and may be destroyed (objects and components).
// Each object holds a slot in a registry with a generation counter, which is what makes
// Handle<T> read as null once the object is gone.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }
  // Unique for the lifetime of the process (never reused, unlike the slot).
  std::int64_t GetInstanceID() const { return instanceId_; }

  // Looks up a live object by slot and generation; null when that object was destroyed.
  static Object* Resolve(std::uint32_t slot, std::uint32_t generation);

  // Destroys a GameObject (with its children) or a Component at the end of the frame, or after
  // `delay` scaled seconds. Null and already destroyed targets are ignored.
  static void Destroy(Object* target, float delay = 0.0f);

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
  std::int64_t instanceId_;
};

inline void Destroy(Object* target, float delay = 0.0f) {
  Object::Destroy(target, delay);
}

}  // namespace swarm
