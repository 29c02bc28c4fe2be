#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace swarm {

class GameObject;
class Image;
class Text;

// A floating level label over a level marker of the arena ("Lv.3"), with a lock while the level
// is locked. Labels come from the LevelUIManager's pool and go back to it when hidden.
class LevelUI : public Component {
 public:
  Handle<GameObject> Unlock;
  Text* text_Level = nullptr;
  Image* image_Back = nullptr;
  // Called with the label when it is hidden (the pool takes it back).
  std::function<void(LevelUI*)> callback;

  void Init(std::function<void(LevelUI*)> action);
  // "Lv." + (level + 1), the lock when locked, the background colour; activates the label.
  void Show(int level, bool locked, const Color& color);
  // Places the label at a screen point; the scale is multiplied by 1.5 and a negative x scale
  // shows as nothing.
  void UpdateSize(const Vector3& screenPosition, const Vector3& scale);
  // Hands the label back (callback) and deactivates it.
  void Hide();
};

}  // namespace swarm
