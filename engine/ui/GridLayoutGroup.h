#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace swarm {

// Children in a grid of equal cells (each child is sized to cellSize), filled from
// startCorner along startAxis. With the Flexible constraint the number of columns (rows)
// is what fits the rect's width (height); the fixed constraints give it directly. The filled
// block is aligned by childAlignment inside the padding.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void cellSize(const Vector2& value) {
    cellSize_ = value;
    Changed();
  }
  Vector2 spacing() const { return spacing_; }
  void spacing(const Vector2& value) {
    spacing_ = value;
    Changed();
  }
  Corner startCorner() const { return startCorner_; }
  void startCorner(Corner value) {
    startCorner_ = value;
    Changed();
  }
  Axis startAxis() const { return startAxis_; }
  void startAxis(Axis value) {
    startAxis_ = value;
    Changed();
  }
  Constraint constraint() const { return constraint_; }
  void constraint(Constraint value) {
    constraint_ = value;
    Changed();
  }
  int constraintCount() const { return constraintCount_; }
  void constraintCount(int value) {
    constraintCount_ = value < 1 ? 1 : value;
    Changed();
  }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 private:
  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_;
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace swarm
