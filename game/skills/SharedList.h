#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace swarm {

// A list held by reference, as the skill records hold theirs: copying a SharedList copies the
// reference, so a record and its copies see one list and a change of an entry made through one
// is seen through all of them. A default SharedList holds no list at all ("none"), which is not
// the same as an empty one: `has_value()` tells them apart, and the JSON writer leaves a list
// that is none out of the record.
//
// Reading and writing JSON is in SharedListJson.h, which a file that reads or writes records
// holding SharedLists includes.
template <class T>
class SharedList {
 public:
  SharedList() = default;
  SharedList(std::initializer_list<T> items) : list_(std::make_shared<std::vector<T>>(items)) {}
  explicit SharedList(std::vector<T> items)
      : list_(std::make_shared<std::vector<T>>(std::move(items))) {}

  bool has_value() const { return list_ != nullptr; }
  // 0 for none.
  std::size_t size() const { return list_ ? list_->size() : 0; }
  int Count() const { return static_cast<int>(size()); }
  // True for none and for an empty list.
  bool empty() const { return size() == 0; }

  // Entry i; i must be below size().
  T& operator[](std::size_t i) const { return (*list_)[i]; }
  // Entry i, or `fallback` when the list is none or too short.
  T At(std::size_t i, T fallback) const { return i < size() ? (*list_)[i] : fallback; }
  bool Contains(const T& value) const {
    if (!list_) return false;
    for (const T& item : *list_)
      if (item == value) return true;
    return false;
  }

  T* begin() const { return list_ ? list_->data() : nullptr; }
  T* end() const { return list_ ? list_->data() + list_->size() : nullptr; }

  // The list itself (null for none); changing it changes every holder's list.
  std::vector<T>* get() const { return list_.get(); }
  // Whether both hold the very same list.
  bool SameList(const SharedList& other) const { return list_ == other.list_; }

 private:
  std::shared_ptr<std::vector<T>> list_;
};

}  // namespace swarm
