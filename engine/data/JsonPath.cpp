/*
 * Keeps a stack of path segments, pushed on the way into a value and popped on the way out, and
 * splits it at the last named segment into record and field.
 */
#include "engine/data/JsonPath.h"

namespace swarm {

void JsonPath::PushField(const char* name) {
  segments_.push_back({name, true});
}

void JsonPath::PushField(const std::string& name) {
  segments_.push_back({name, true});
}

void JsonPath::PushIndex(std::size_t index) {
  segments_.push_back({"[" + std::to_string(index) + "]", false});
}

void JsonPath::PushKey(const std::string& key) {
  segments_.push_back({"[\"" + key + "\"]", false});
}

void JsonPath::Pop() {
  if (!segments_.empty()) segments_.pop_back();
}

std::string JsonPath::Render(std::size_t from, std::size_t to) const {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    // Indexes and keys attach without a dot, so levels, [2], Hp renders as levels[2].Hp.
    if (segments_[i].named && i > from) out += '.';
    out += segments_[i].text;
  }
  return out;
}

std::size_t JsonPath::LastNamed() const {
  for (std::size_t i = segments_.size(); i > 0; --i) {
    if (segments_[i - 1].named) return i - 1;
  }
  return segments_.size();
}

std::string JsonPath::Record() const {
  std::size_t last = LastNamed();
  return last == segments_.size() ? std::string() : Render(0, last);
}

std::string JsonPath::Field() const {
  std::size_t last = LastNamed();
  // For levels, [2], monsters, [0] the last name is at 2: Record gives levels[2], Field gives
  // monsters[0].
  return Render(last == segments_.size() ? 0 : last, segments_.size());
}

std::string JsonPath::Text() const {
  return Render(0, segments_.size());
}

}  // namespace swarm
