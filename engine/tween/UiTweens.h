#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace swarm {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tween shortcuts for interface elements. Each targets and links the component it is given:
// Tween::Kill(graphic) / Tween::Kill(rectTransform) kills them, and a destroyed element stops
// its tweens. A null component logs a warning and gives an inactive handle. For local
// position and rotation of an element use the Transform shortcuts on its transform (the
// RectTransform follows).

// Colour of an Image, Text or any Graphic (alpha included).
Tween DOColor(Graphic* graphic, const Color& endValue, float duration);
// Alpha of a graphic's colour / of a canvas group.
Tween DOFade(Graphic* graphic, float endAlpha, float duration);
Tween DOFade(CanvasGroup* group, float endAlpha, float duration);
// Share of a filled image shown, 0..1.
Tween DOFillAmount(Image* image, float endValue, float duration);
Tween DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration);
Tween DOAnchorPosX(RectTransform* rect, float endValue, float duration);
Tween DOAnchorPosY(RectTransform* rect, float endValue, float duration);
Tween DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration);
// Local scale of the element's transform; targets the RectTransform.
Tween DOScale(RectTransform* rect, const Vector3& endValue, float duration);
Tween DOScale(RectTransform* rect, float endValue, float duration);

// Kills the interface tweens of the current scene: the top-level tweens linked to a component
// (or transform) of an object that has a RectTransform, whichever shortcut made them. Tweens of
// world objects and of materials go on. Returns how many it killed; no OnComplete runs unless
// `complete`.
int KillInterfaceTweens(bool complete = false);

}  // namespace swarm
