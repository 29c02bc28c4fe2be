#include "engine/physics/ContactSet.h"

#include <algorithm>
#include <bit>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace swarm {

void ContactSet::Update(const std::vector<BodyPair>& pairs,
                        const std::vector<PhysicsBody>& bodies) {
  ++step_;
  const std::size_t exitsBefore = exits_.size(), entersBefore = enters_.size();
  for (const BodyPair& p : pairs) {
    const PairKey key{p.lo, p.hi};
    const auto [contact, added] = contacts_.Insert(key, Contact{});
    if (added) {
      contact->a = bodies[p.loSlot].collider;
      contact->b = bodies[p.hiSlot].collider;
      enters_.push_back({key, contact->a, contact->b});
    }
    contact->step = step_;
  }
  contacts_.ForEach([&](const PairKey& key, const Contact& c) {
    if (c.step != step_) exits_.push_back({key, c.a, c.b});
  });
  for (std::size_t k = exitsBefore; k < exits_.size(); ++k) contacts_.Erase(exits_[k].pair);
  auto byPair = [](const Change& x, const Change& y) {
    return x.pair.lo != y.pair.lo ? x.pair.lo < y.pair.lo : x.pair.hi < y.pair.hi;
  };
  std::sort(exits_.begin() + static_cast<std::ptrdiff_t>(exitsBefore), exits_.end(), byPair);
  std::sort(enters_.begin() + static_cast<std::ptrdiff_t>(entersBefore), enters_.end(), byPair);
}

void ContactSet::Dispatch(const Scene& scene) {
  // Swapped out first, so the lists being sent cannot change under the loops whatever a
  // callback sets off.
  sendingExits_.swap(exits_);
  sendingEnters_.swap(enters_);
  // No component in the scene listens for an ended contact (the usual case): nothing to look up.
  if (scene.triggerExitReceivers() > 0)
    for (const Change& c : sendingExits_) Send(c, false);
  for (const Change& c : sendingEnters_) Send(c, true);
  sendingExits_.clear();
  sendingEnters_.clear();
}

void ContactSet::Send(const Change& c, bool enter) {
  Collider* a = c.a.get();
  Collider* b = c.b.get();
  if (!a || !b) return;
  for (int side = 0; side < 2; ++side) {
    Collider* me = side == 0 ? a : b;
    Collider* you = side == 0 ? b : a;
    GameObject* go = me->gameObject();
    // Most objects (a monster's body, say) have no component that listens.
    if ((enter ? go->enterReceivers() : go->exitReceivers()) == 0) continue;
    const std::uint8_t wants = enter ? Component::kTriggerEnter : Component::kTriggerExit;
    const std::size_t n = go->components().size();
    for (std::size_t k = 0; k < n; ++k) {
      const auto& comps = go->components();
      if (k >= comps.size()) break;
      if (k < GameObject::kReceiverBits) {
        // Straight to the next receiver: the components in between are not read at all.
        const std::uint64_t later = (enter ? go->enterReceiverBits() : go->exitReceiverBits()) >> k;
        if (later == 0) {
          if (comps.size() <= GameObject::kReceiverBits) break;
          k = GameObject::kReceiverBits - 1;
          continue;
        }
        k += static_cast<std::size_t>(std::countr_zero(later));
        if (k >= comps.size()) break;
      } else if (!(comps[k]->phases() & wants)) {
        continue;
      }
      Component* comp = comps[k].get();
      if (!comp->isActiveAndEnabled()) continue;
      if (enter)
        comp->OnTriggerEnter(you);
      else
        comp->OnTriggerExit(you);
      // The callback may have destroyed either side outright (a flush run from inside it).
      a = c.a.get();
      b = c.b.get();
      if (!a || !b) return;
    }
  }
}

}  // namespace swarm
