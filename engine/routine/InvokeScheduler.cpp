#include "engine/routine/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace swarm {

void InvokeScheduler::Add(Component* owner, const std::string& name, float delay, float period,
                          bool repeating, std::function<void()> fn) {
  entries_.push_back({owner, name, std::move(fn), Time::time() + std::max(0.0f, delay),
                      std::max(0.0f, period), repeating, false, nextSeq_++,
                      depth_ > 0 ? Time::frameCount() : -1});
}

void InvokeScheduler::Cancel(const Component* owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) e.dead = true;
}

void InvokeScheduler::Cancel(const Component* owner, const std::string& name) {
  for (Entry& e : entries_)
    if (e.owner == owner && e.name == name) e.dead = true;
}

bool InvokeScheduler::IsInvoking(const Component* owner) const {
  for (const Entry& e : entries_)
    if (!e.dead && e.owner == owner) return true;
  return false;
}

bool InvokeScheduler::IsInvoking(const Component* owner, const std::string& name) const {
  for (const Entry& e : entries_)
    if (!e.dead && e.owner == owner && e.name == name) return true;
  return false;
}

std::size_t InvokeScheduler::count() const {
  std::size_t n = 0;
  for (const Entry& e : entries_) n += e.dead ? 0 : 1;
  return n;
}

void InvokeScheduler::Call(Entry& e) {
  // Copies: the call may schedule more entries and move the vector under `e`.
  Component* owner = e.owner;
  if (e.fn) {
    std::function<void()> fn = e.fn;
    fn();
    return;
  }
  const std::string name = e.name;
  if (!owner->CallMethod(name))
    Debug::LogWarning("Invoke: '" + owner->name() + "' has no method named '" + name + "'");
}

void InvokeScheduler::RunDue() {
  if (entries_.empty()) return;
  const float now = Time::time();
  const long long frame = Time::frameCount();
  ++depth_;
  // Repeat until nothing else is due, so calls fall due in order within one frame; entries added
  // by a call wait for their own due time (at least the next frame for a zero delay).
  for (;;) {
    std::size_t best = entries_.size();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (e.dead || e.due > now || e.blockedFrame == frame) continue;
      if (best == entries_.size() || e.due < entries_[best].due ||
          (e.due == entries_[best].due && e.seq < entries_[best].seq))
        best = i;
    }
    if (best == entries_.size()) break;
    Entry& e = entries_[best];
    if (e.repeating) {
      e.due += e.period;
      e.seq = nextSeq_++;
      if (e.period <= 0.0f) e.blockedFrame = frame;  // a zero period repeats once per frame
    } else {
      e.dead = true;
    }
    Call(e);
  }
  --depth_;
  if (depth_ == 0)
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
        entries_.end());
}

}  // namespace swarm
