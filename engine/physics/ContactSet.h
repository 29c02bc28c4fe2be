#pragma once

// Private to engine/physics: PhysicsWorld's trigger contacts, kept from one step to the next.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/FlatHashMap.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsBody.h"

namespace swarm {

class Collider;
class Scene;

// The contacts of the last step by pair of registration numbers, and the changes not sent yet.
class ContactSet {
 public:
  // This step's touching pairs against the contacts so far: a pair not among them begins, a
  // contact no pair matched ends. The changes are buffered (after any not sent yet), those of
  // this step sorted by (lower, higher) registration number, the order they are sent in.
  void Update(const std::vector<BodyPair>& pairs, const std::vector<PhysicsBody>& bodies);
  // Sends the buffered changes: first every exit, then every enter. Each goes to every active
  // and enabled component of both objects that declares it, the lower-numbered collider's
  // object first, with the other collider as the argument. A change one of whose colliders has
  // been destroyed by then is dropped.
  void Dispatch(const Scene& scene);

  std::size_t size() const { return contacts_.size(); }

 private:
  struct PairKey {
    std::uint64_t lo = 0, hi = 0;
    bool operator==(const PairKey&) const = default;
  };
  struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const {
      return static_cast<std::size_t>(k.lo * 0x9E3779B97F4A7C15ull ^
                                      (k.hi + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full);
    }
  };
  struct Contact {
    Handle<Collider> a, b;   // the lower- and the higher-numbered collider
    std::uint64_t step = 0;  // the last Update whose pairs held it
  };
  struct Change {
    PairKey pair;
    Handle<Collider> a, b;
  };
  static void Send(const Change& c, bool enter);

  FlatHashMap<PairKey, Contact, PairKeyHash> contacts_;
  std::uint64_t step_ = 0;
  std::vector<Change> exits_, enters_;
  std::vector<Change> sendingExits_, sendingEnters_;
};

}  // namespace swarm
