#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace swarm {

class LevelUI;
class Transform;

// The pool of floating level labels of the arena's level markers. A label is made on demand
// from the template "UI/LevelUI" under `canvas` and reused once hidden; labels are never
// destroyed.
class LevelUIManager : public Component {
 public:
  static LevelUIManager* _instance;
  static constexpr const char* kTemplatePath = "UI/LevelUI";

  Transform* canvas = nullptr;
  std::vector<Handle<LevelUI>> levelUIs;  // free labels
  Color def{0.2f, 0.55f, 0.95f, 0.9f};
  Color locked{0.35f, 0.35f, 0.4f, 0.9f};

  void Awake() override;
  void OnDestroy() override;
  ~LevelUIManager() override;

  // A shown label for level `lv` (the first free one, or a new one); null when the template
  // is missing.
  LevelUI* GetUI(int lv, bool isLocked);
  // Takes a label back. One already free is left alone, so a label hidden twice is never
  // handed to two markers.
  void Recovery(LevelUI* ui);
};

}  // namespace swarm
