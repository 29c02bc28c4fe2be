#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace swarm {

// A contiguous list that holds its first N elements in place and only allocates beyond them,
// for the short lists of a component that is made and copied often (an effect made per hit
// must not allocate for its one burst). Reads like the std::vector subset it offers.
template <class T, std::size_t N>
class SmallVector {
 public:
  SmallVector() = default;
  SmallVector(std::initializer_list<T> values) { assign(values); }
  SmallVector& operator=(std::initializer_list<T> values) {
    assign(values);
    return *this;
  }

  void push_back(const T& value) {
    if (size_ < N) {
      local_[size_] = value;
    } else {
      if (size_ == N) heap_.assign(local_.begin(), local_.end());
      heap_.push_back(value);
    }
    ++size_;
  }
  void clear() {
    size_ = 0;
    heap_.clear();
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return size_ <= N ? local_.data() : heap_.data(); }
  const T* data() const { return size_ <= N ? local_.data() : heap_.data(); }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }

 private:
  void assign(std::initializer_list<T> values) {
    clear();
    for (const T& v : values) push_back(v);
  }

  std::array<T, N> local_{};
  std::vector<T> heap_;  // all the elements once there are more than N
  std::size_t size_ = 0;
};

}  // namespace swarm
