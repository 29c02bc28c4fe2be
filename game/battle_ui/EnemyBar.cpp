#include "game/battle_ui/EnemyBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace swarm {

void EnemyBar::Init(int level) {
  gameObject()->SetActive(true);
  if (image) image->fillAmount(1.0f);
  if (text_Level) text_Level->text(std::to_string(level));
}

void EnemyBar::UpdateBar(float f) {
  // fillAmount clamps above 1; a value that is no number reads as empty.
  if (image) image->fillAmount(f > 0.0f ? f : 0.0f);
}

void EnemyBar::Delete() {
  ReturnToManager();
}

}  // namespace swarm
