#pragma once

#include <cstdint>

namespace swarm {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutController;
class LayoutElement;
class LayoutGroup;
class RectMask2D;
class Shadow;
class Text;

// The interface components of one object, found once and kept by its RectTransform until the
// object's component list changes (the per-frame passes would otherwise test every component
// of every element for every kind). Pointers are to components present on the object; their
// enabled flags are read at use. `more*` tells that the object has a second one of that kind,
// which the users then look for themselves.
struct UIComponents {
  std::uint64_t key = 0;  // digest of the component list this was built from
  Graphic* graphic = nullptr;
  bool moreGraphics = false;
  CanvasGroup* group = nullptr;
  bool moreGroups = false;
  RectMask2D* mask = nullptr;
  LayoutController* controller = nullptr;  // the first layout group or size fitter
  LayoutGroup* layoutGroup = nullptr;
  bool moreLayoutGroups = false;
  ContentSizeFitter* fitter = nullptr;
  LayoutElement* layoutElement = nullptr;
  Text* text = nullptr;
  Canvas* canvas = nullptr;
  Shadow* shadow = nullptr;  // a Shadow or an Outline
  bool moreShadows = false;
};

}  // namespace swarm
