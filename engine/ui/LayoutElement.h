#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace swarm {

// Overrides the sizes a layout group reads for this element. A value below 0 is unset and
// leaves the size the content gives. ignoreLayout takes the element out of its parent's layout.
class LayoutElement : public Component {
 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  void ignoreLayout(bool value) {
    ignoreLayout_ = value;
    ++revision_;
  }
  float minWidth() const { return min_[0]; }
  void minWidth(float value) {
    min_[0] = value;
    ++revision_;
  }
  float minHeight() const { return min_[1]; }
  void minHeight(float value) {
    min_[1] = value;
    ++revision_;
  }
  float preferredWidth() const { return preferred_[0]; }
  void preferredWidth(float value) {
    preferred_[0] = value;
    ++revision_;
  }
  float preferredHeight() const { return preferred_[1]; }
  void preferredHeight(float value) {
    preferred_[1] = value;
    ++revision_;
  }
  float flexibleWidth() const { return flexible_[0]; }
  void flexibleWidth(float value) {
    flexible_[0] = value;
    ++revision_;
  }
  float flexibleHeight() const { return flexible_[1]; }
  void flexibleHeight(float value) {
    flexible_[1] = value;
    ++revision_;
  }

  float min(int axis) const { return min_[axis ? 1 : 0]; }
  float preferred(int axis) const { return preferred_[axis ? 1 : 0]; }
  float flexible(int axis) const { return flexible_[axis ? 1 : 0]; }
  std::uint32_t revision() const { return revision_; }

 private:
  bool ignoreLayout_ = false;
  float min_[2] = {-1.0f, -1.0f};
  float preferred_[2] = {-1.0f, -1.0f};
  float flexible_[2] = {-1.0f, -1.0f};
  std::uint32_t revision_ = 0;
};

}  // namespace swarm
