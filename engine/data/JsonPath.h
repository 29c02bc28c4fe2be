#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace swarm {

// Where a JSON reader or writer is inside a document, for error messages:
// fields joined by '.', element indexes as [i], map keys as ["key"].
class JsonPath {
 public:
  void PushField(const char* name);
  void PushField(const std::string& name);
  void PushIndex(std::size_t index);
  void PushKey(const std::string& key);
  void Pop();

  // The record holding the current field: everything before the last field name.
  std::string Record() const;
  // The last field name with the indexes after it; the whole path when it has no field name.
  std::string Field() const;
  std::string Text() const;

 private:
  struct Segment {
    std::string text;
    bool named;
  };
  std::string Render(std::size_t from, std::size_t to) const;
  std::size_t LastNamed() const;  // segments_.size() when there is none

  std::vector<Segment> segments_;
};

}  // namespace swarm
