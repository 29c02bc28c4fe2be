#pragma once

#include <vector>

#include "engine/ui/UIDrawItem.h"

namespace swarm {

class Scene;

// The interface of a scene as a flat list in draw order (first drawn first): root canvases by
// sort order, then depth-first in sibling order. Holds every enabled graphic on an active
// object, fully transparent ones included (the renderer may skip them). Rebuilding reuses the
// list's storage, so steady frames do not allocate.
class UIDrawList {
 public:
  void Build(Scene& scene);
  const std::vector<UIDrawItem>& items() const { return items_; }

 private:
  std::vector<UIDrawItem> items_;
};

}  // namespace swarm
