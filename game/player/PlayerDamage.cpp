#include "game/player/PlayerDamage.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace swarm {

PlayerDamage* PlayerDamage::instance = nullptr;

void PlayerDamage::Awake() {
  instance = this;
}

void PlayerDamage::OnDestroy() {
  if (instance == this) instance = nullptr;
}

PlayerDamage::~PlayerDamage() {
  if (instance == this) instance = nullptr;
}

void PlayerDamage::Hurt() {
  if (image == nullptr) return;
  image->transform()->SetAsLastSibling();
  // A flash still fading would fight the new one over the colour.
  Tween::Kill(image);
  image->color(hurt);
  DOColor(image, def, 1.0f);
}

}  // namespace swarm
