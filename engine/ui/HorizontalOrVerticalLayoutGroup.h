#pragma once

#include "engine/ui/LayoutGroup.h"

namespace swarm {

// Children in a row or a column with `spacing` between them.
//
// Along the main axis each child takes a slot: its preferred size when the children fit,
// between min and preferred when they do not, plus a share of the surplus by flexible size
// (childForceExpand makes every child at least 1 flexible). With no flexible children the
// surplus goes to childAlignment. childControl sizes the child to its slot (its min /
// preferred / flexible come from its content and LayoutElement); without it the child keeps
// its size and is aligned inside its slot. On the cross axis a controlled child fills the
// padded size (within min and, unless flexible, preferred); otherwise it keeps its size; both
// are aligned by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void spacing(float value) {
    spacing_ = value;
    Changed();
  }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void childForceExpandWidth(bool value) {
    forceExpand_[0] = value;
    Changed();
  }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void childForceExpandHeight(bool value) {
    forceExpand_[1] = value;
    Changed();
  }
  bool childControlWidth() const { return control_[0]; }
  void childControlWidth(bool value) {
    control_[0] = value;
    Changed();
  }
  bool childControlHeight() const { return control_[1]; }
  void childControlHeight(bool value) {
    control_[1] = value;
    Changed();
  }
  // Lays the children out last sibling first.
  bool reverseArrangement() const { return reverse_; }
  void reverseArrangement(bool value) {
    reverse_ = value;
    Changed();
  }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                  float& flexible) const;

  bool vertical_;
  float spacing_ = 0.0f;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {false, false};
  bool reverse_ = false;
};

}  // namespace swarm
