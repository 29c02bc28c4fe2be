/*
 * Stores an image's fill share after clamping it to 0..1.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace swarm {

void Image::fillAmount(float value) {
  fillAmount_ = Mathf::Clamp01(value);
}

}  // namespace swarm
