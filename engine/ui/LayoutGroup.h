#pragma once

#include <vector>

#include "engine/ui/LayoutController.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace swarm {

class RectTransform;

// Places (and optionally sizes) the active children of its object. Children it places get
// their anchors set to the parent's top-left corner on the axes it drives, as the layout
// positions run from the top-left inside the padding. Children with a LayoutElement that
// ignores layout, inactive children and children without a RectTransform are left alone.
class LayoutGroup : public LayoutController {
 public:
  const RectOffset& padding() const { return padding_; }
  void padding(const RectOffset& value) {
    padding_ = value;
    Changed();
  }
  TextAnchor childAlignment() const { return childAlignment_; }
  void childAlignment(TextAnchor value) {
    childAlignment_ = value;
    Changed();
  }

  // Computes min / preferred / flexible totals along an axis from the children (children's
  // own inputs first: the rebuilder runs this bottom-up).
  virtual void CalculateLayoutInput(int axis) = 0;
  float minSize(int axis) const { return totalMin_[axis ? 1 : 0]; }
  float preferredSize(int axis) const { return totalPreferred_[axis ? 1 : 0]; }
  float flexibleSize(int axis) const { return totalFlexible_[axis ? 1 : 0]; }

 protected:
  // Fills rectChildren() with the children this group lays out, in sibling order.
  void CollectChildren();
  const std::vector<RectTransform*>& rectChildren() const { return children_; }
  void SetLayoutInput(int axis, float min, float preferred, float flexible);
  // Offset from the start edge for content of `requiredSpaceWithoutPadding` aligned by
  // childAlignment inside the padded rect.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  int PaddingOnAxis(int axis) const { return axis ? padding_.vertical() : padding_.horizontal(); }
  // Places a child `pos` from the top-left padding edge; sizes it when size >= 0.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1.0f);

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> children_;
  float totalMin_[2] = {0.0f, 0.0f};
  float totalPreferred_[2] = {0.0f, 0.0f};
  float totalFlexible_[2] = {0.0f, 0.0f};
};

}  // namespace swarm
