#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace swarm {

class Component;

// Delayed and repeated calls by name, in scaled time. They belong to a component, keep running
// while its object is inactive and are dropped when the component is destroyed. Due calls run
// after Update (step 7 of FrameOrder.h), in the order they fall due (ties: the order scheduled).
class InvokeScheduler {
 public:
  void Add(Component* owner, const std::string& name, float delay, float period, bool repeating,
           std::function<void()> fn);
  void Cancel(const Component* owner);
  void Cancel(const Component* owner, const std::string& name);
  bool IsInvoking(const Component* owner) const;
  bool IsInvoking(const Component* owner, const std::string& name) const;
  // Runs the calls that are due at the current scaled time.
  void RunDue();
  std::size_t count() const;

 private:
  struct Entry {
    Component* owner;
    std::string name;
    std::function<void()> fn;
    float due;
    float period;
    bool repeating;
    bool dead;
    std::uint64_t seq;
    long long blockedFrame;  // not run again in this frame
  };
  void Call(Entry& e);

  std::vector<Entry> entries_;
  std::uint64_t nextSeq_ = 1;
  int depth_ = 0;
};

}  // namespace swarm
