#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class GameObject;
class Image;
class Text;

// The recipe of a unique skill on the buff capsule panel: the combined skill's icon and, per
// ingredient, its icon, the level it needs ("Lv.N") and a lock marker. Shown only for the six
// unique-skill purposes (16..21, skills 116..121). The arrays are parallel, one entry per
// ingredient (two in the scene).
class CombineIconsTool : public Component {
 public:
  Image* image_R = nullptr;
  std::vector<Image*> image_L;
  std::vector<Text*> text_L;
  std::vector<Handle<GameObject>> lock_L;

  void SetCombine(int purpose);
};

}  // namespace swarm
