/*
 * Builds the interface tween shortcuts from a getter and a setter per property, handed to
 * Tween::To. Each shortcut turns a null component away first, then goes through one shared helper
 * that makes the component both the tween's target and its link. The start value is therefore not
 * captured when a shortcut is called: the getter supplies it once the tween begins to play. The
 * bulk kill at the end works from those links and not from the shortcut that made the tween.
 */
#include "engine/tween/UiTweens.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace swarm {
namespace {

// The shortcut's name leads the warning, so the log shows which call received the null pointer.
template <class C>
bool Usable(const C* c, const char* shortcut) {
  if (c) return true;
  Debug::LogWarning(std::string(shortcut) + ": nothing to tween");
  return false;
}

// A value of component `c` reached through `get`/`set`; the handle keeps a destroyed
// component out of reach, and the link kills the tween once it is gone.
template <class T, class C, class Get, class Set>
Tween Linked(C* c, const T& end, float duration, Get get, Set set) {
  // The closures below outlive this call, so they copy the handle and never the raw pointer.
  Handle<C> h(c);
  return Tween::To<T>(
             [h, get] {
               // T{} only gives the getter something to return once the component is gone; the
               // setter checks the handle too, so that value reaches no element.
               C* target = h.get();
               return target ? get(target) : T{};
             },
             [h, set](T v) {
               if (C* target = h.get()) set(target, v);
             },
             end, duration)
      .SetTarget(c)
      .SetLink(c);
}

}  // namespace

Tween DOColor(Graphic* g, const Color& end, float duration) {
  if (!Usable(g, "DOColor")) return Tween();
  return Linked<Color>(
      g, end, duration, [](Graphic* t) { return t->color(); },
      [](Graphic* t, const Color& v) { t->color(v); });
}

Tween DOFade(Graphic* g, float end, float duration) {
  if (!Usable(g, "DOFade")) return Tween();
  return Linked<float>(
      g, end, duration, [](Graphic* t) { return t->color().a; },
      [](Graphic* t, float a) {
        // The colour is read again at every step, so red, green and blue set by other code during
        // the fade survive. DOColor writes alpha as well; if both run on one graphic, the later
        // write decides the alpha.
        Color c = t->color();
        c.a = a;
        t->color(c);
      });
}

Tween DOFade(CanvasGroup* group, float end, float duration) {
  if (!Usable(group, "DOFade")) return Tween();
  // The group clamps alpha to 0..1, so an ease that overshoots to 1.1 shows as a plain 1.
  return Linked<float>(
      group, end, duration, [](CanvasGroup* t) { return t->alpha(); },
      [](CanvasGroup* t, float a) { t->alpha(a); });
}

Tween DOFillAmount(Image* image, float end, float duration) {
  if (!Usable(image, "DOFillAmount")) return Tween();
  return Linked<float>(
      image, end, duration, [](Image* t) { return t->fillAmount(); },
      [](Image* t, float v) { t->fillAmount(v); });
}

Tween DOAnchorPos(RectTransform* rect, const Vector2& end, float duration) {
  if (!Usable(rect, "DOAnchorPos")) return Tween();
  return Linked<Vector2>(
      rect, end, duration, [](RectTransform* t) { return t->anchoredPosition(); },
      [](RectTransform* t, const Vector2& v) { t->anchoredPosition(v); });
}

Tween DOAnchorPosX(RectTransform* rect, float end, float duration) {
  if (!Usable(rect, "DOAnchorPosX")) return Tween();
  // Only x is animated; y is fetched at each write, which lets an X and a Y tween run side by side
  // on one element.
  return Linked<float>(
      rect, end, duration, [](RectTransform* t) { return t->anchoredPosition().x; },
      [](RectTransform* t, float x) { t->anchoredPosition(Vector2(x, t->anchoredPosition().y)); });
}

Tween DOAnchorPosY(RectTransform* rect, float end, float duration) {
  if (!Usable(rect, "DOAnchorPosY")) return Tween();
  return Linked<float>(
      rect, end, duration, [](RectTransform* t) { return t->anchoredPosition().y; },
      [](RectTransform* t, float y) { t->anchoredPosition(Vector2(t->anchoredPosition().x, y)); });
}

Tween DOSizeDelta(RectTransform* rect, const Vector2& end, float duration) {
  if (!Usable(rect, "DOSizeDelta")) return Tween();
  return Linked<Vector2>(
      rect, end, duration, [](RectTransform* t) { return t->sizeDelta(); },
      [](RectTransform* t, const Vector2& v) { t->sizeDelta(v); });
}

Tween DOScale(RectTransform* rect, const Vector3& end, float duration) {
  if (!Usable(rect, "DOScale")) return Tween();
  // The scale lives on the Transform, but the tween is linked to the RectTransform like the other
  // shortcuts here.
  return Linked<Vector3>(
      rect, end, duration, [](RectTransform* t) { return t->transform()->localScale(); },
      [](RectTransform* t, const Vector3& v) { t->transform()->localScale(v); });
}

Tween DOScale(RectTransform* rect, float end, float duration) {
  return DOScale(rect, Vector3(end, end, end), duration);
}

// Without a manager there are no tweens to kill, so the count is 0.
int KillInterfaceTweens(bool complete) {
  TweenManager* manager = TweenManager::current(false);
  if (!manager) return 0;
  return manager->KillLinked(
      [](const Object& linked) {
        // A link may be a component or a GameObject itself. Both casts lead to the owning object;
        // any other kind of Object leaves it null and its tween goes on.
        const auto* component = dynamic_cast<const Component*>(&linked);
        const GameObject* go =
            component ? component->gameObject() : dynamic_cast<const GameObject*>(&linked);
        return go && go->GetComponent<RectTransform>() != nullptr;
      },
      complete);
}

}  // namespace swarm
