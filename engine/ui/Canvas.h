#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace swarm {

class RectTransform;
class Scene;

// A screen-space overlay canvas: the root of an interface tree drawn over the 3D view.
//
// A root canvas (one with no enabled canvas above it) sizes itself to the screen each frame:
// its Transform sits at the screen centre with scale = scaleFactor(), its RectTransform is
// screen size / scaleFactor() units, so every element's world position is in screen pixels
// (origin bottom-left) while layouts are written in reference units.
//
// Scaling follows the reference resolution (default 720 x 1280, portrait):
//   MatchWidthOrHeight: 2 ^ lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight)
//   Expand:  min(w / refW, h / refH)   (the whole reference area always fits)
//   Shrink:  max(w / refW, h / refH)
// The default is Expand: on 9:16 and taller phones it equals matching the width (the layout
// spans the screen width, extra height goes to the top and bottom anchors), and on wider
// screens it matches the height so nothing laid out for 1280 units is cut off.
// A reference size with a zero component gives scale 1 (one unit per pixel).
//
// A canvas under another canvas is an ordinary element of its parent's tree (its sort order
// is unused). Root canvases draw in ascending sortingOrder, ties in hierarchy order; the
// interface event system hits them in the reverse order. The canvas should be a scene root
// (or under parents with identity transforms): its world placement is set directly.
class Canvas : public Component {
 public:
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int value) { sortingOrder_ = value; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void referenceResolution(const Vector2& value);
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void screenMatchMode(ScreenMatchMode value);
  float matchWidthOrHeight() const { return match_; }
  void matchWidthOrHeight(float value);  // clamped to 0..1

  // Screen pixels per canvas unit (as of the last refresh).
  float scaleFactor() const { return scaleFactor_; }
  static float ScaleFor(float screenWidth, float screenHeight, const Vector2& reference,
                        ScreenMatchMode mode, float match);
  bool isRootCanvas() const;
  RectTransform* rectTransform();

  // Sizes a root canvas to the current screen; nothing when already current.
  void Refresh();
  // Refreshes every canvas of the current scene and runs the layout pass now (after a screen
  // size change, or to read layout results before the frame's own pass).
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  ~Canvas() override;

 private:
  void Unregister();

  int sortingOrder_ = 0;
  Vector2 referenceResolution_{720.0f, 1280.0f};
  ScreenMatchMode matchMode_ = ScreenMatchMode::Expand;
  float match_ = 0.0f;
  float scaleFactor_ = 1.0f;
  float appliedWidth_ = -1.0f;
  float appliedHeight_ = -1.0f;
  float appliedScale_ = -1.0f;
  Scene* registeredIn_ = nullptr;
};

}  // namespace swarm
