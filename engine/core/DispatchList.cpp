#include "engine/core/DispatchList.h"

#include <algorithm>

namespace swarm {

std::size_t DispatchList::Seek(std::uint64_t order) const {
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), order,
                                   [](const Entry& e, std::uint64_t o) { return e.order < o; });
  return static_cast<std::size_t>(at - entries_.begin());
}

void DispatchList::Enter(Component* c, std::uint64_t order, std::uint32_t& place) {
  std::size_t at = place;
  if (at >= entries_.size() || entries_[at].order != order)
    at = entries_.empty() || entries_.back().order < order ? entries_.size() : Seek(order);
  if (at < entries_.size() && entries_[at].order == order) {
    entries_[at].component = c;
    --empty_;
  } else {
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{order, c});
    // The entry being called moved up by one.
    if (running_ && at <= cursor_) ++cursor_;
  }
  place = static_cast<std::uint32_t>(at);
}

void DispatchList::Leave(const Component* c, std::uint64_t order, std::uint32_t& place) {
  std::size_t at = place;
  if (at >= entries_.size() || entries_[at].component != c) {
    at = Seek(order);
    place = static_cast<std::uint32_t>(at);
  }
  entries_[at].component = nullptr;
  ++empty_;
  if (!running_) ClearIfSparse();
}

void DispatchList::ClearIfSparse() {
  // An empty entry costs a pass one skipped read and clearing moves every entry: waiting until a
  // quarter are empty keeps both small however many components come and go.
  if (empty_ == 0 || empty_ * 4 < entries_.size()) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return e.component == nullptr; }),
                 entries_.end());
  empty_ = 0;
}

}  // namespace swarm
