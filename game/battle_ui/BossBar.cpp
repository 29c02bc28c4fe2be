/*
 * Shows the boss's life as a percentage text and a fill, each updated only if the scene supplies
 * it.
 */
#include "game/battle_ui/BossBar.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace swarm {

void BossBar::Init() {
  if (text) text->text("100%");
  gameObject()->SetActive(true);
  if (image) image->fillAmount(1.0f);
}

void BossBar::UpdateBar(float f) {
  // For example, 0.426 becomes 42.6 and is shown as "43%".
  if (text) text->text(NumberText::Fixed(static_cast<double>(f) * 100.0, 0) + "%");
  if (image) image->fillAmount(f);
}

void BossBar::Delete() {
  ReturnToManager();
}

}  // namespace swarm
