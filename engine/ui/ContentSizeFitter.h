#pragma once

#include "engine/ui/LayoutController.h"

namespace swarm {

// Sizes its own rect to the min or preferred size of its content (a layout group or a text
// on the same object, or a LayoutElement), keeping the current anchors.
class ContentSizeFitter : public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void horizontalFit(FitMode value) {
    fit_[0] = value;
    Changed();
  }
  FitMode verticalFit() const { return fit_[1]; }
  void verticalFit(FitMode value) {
    fit_[1] = value;
    Changed();
  }

  void SetLayout(int axis) override;

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace swarm
