/*
 * Creates tweens of a material's colour, alpha or float property without keeping the material
 * alive. Each shortcut rejects a null material through Usable, then hands MaterialTween a reader
 * and a writer for the property. These go into a MaterialPlugin, which leaves the interpolation to
 * a ValuePlugin and reports through TargetAlive when the last owner has let the material go.
 */
#include "engine/tween/MaterialTweens.h"

#include <utility>

#include "engine/anim/Material.h"
#include "engine/core/Debug.h"
#include "engine/tween/ValuePlugin.h"

namespace swarm {
namespace {

// A value of a material reached through a weak reference: the tween reports its target gone
// (and so dies) once the material is freed.
template <class T>
class MaterialPlugin final : public TweenPlugin {
 public:
  MaterialPlugin(std::weak_ptr<Material> material, TweenGetter<T> getter, TweenSetter<T> setter,
                 const T& end)
      : material_(std::move(material)), value_(std::move(getter), std::move(setter), end) {}

  void Startup(bool relative) override { value_.Startup(relative); }
  void From(bool relative) override { value_.From(relative); }
  void Apply(float e, int increments) override { value_.Apply(e, increments); }
  bool TargetAlive() const override { return !material_.expired(); }

 private:
  std::weak_ptr<Material> material_;
  ValuePlugin<T> value_;
};

// A null material is logged under the shortcut's name, and the caller then returns a
// default-constructed Tween.
bool Usable(const std::shared_ptr<Material>& m, const char* shortcut) {
  if (m) return true;
  Debug::LogWarning(std::string(shortcut) + ": no material to tween");
  return false;
}

// The getter and setter lock the material for the moment they use it; between frames the
// tween holds no reference.
template <class T, class Get, class Set>
Tween MaterialTween(const std::shared_ptr<Material>& m, const T& end, float duration, Get get,
                    Set set) {
  // Capturing m itself in the lambdas would make the tween an owner, and TargetAlive would not
  // turn false while the tween existed.
  std::weak_ptr<Material> weak = m;
  auto plugin = std::make_unique<MaterialPlugin<T>>(
      weak,
      [weak, get] {
        auto locked = weak.lock();
        // If the material is already freed, a read yields a default value and a write does
        // nothing.
        return locked ? get(*locked) : T{};
      },
      [weak, set](T v) {
        if (auto locked = weak.lock()) set(*locked, v);
      },
      end);
  return Tween::Create(std::move(plugin), duration).SetTarget(m.get());
}

}  // namespace

Tween DOColor(const std::shared_ptr<Material>& m, const Color& end, float duration) {
  return DOColor(m, end, "_Color", duration);
}

Tween DOColor(const std::shared_ptr<Material>& m, const Color& end, const std::string& property,
              float duration) {
  if (!Usable(m, "DOColor")) return Tween();
  // The property name is captured by value because the callbacks outlive this call.
  return MaterialTween<Color>(
      m, end, duration, [property](const Material& mat) { return mat.GetColor(property); },
      [property](Material& mat, const Color& c) { mat.SetColor(property, c); });
}

Tween DOFade(const std::shared_ptr<Material>& m, float end, float duration) {
  return DOFade(m, end, "_Color", duration);
}

Tween DOFade(const std::shared_ptr<Material>& m, float end, const std::string& property,
             float duration) {
  if (!Usable(m, "DOFade")) return Tween();
  return MaterialTween<float>(
      m, end, duration, [property](const Material& mat) { return mat.GetColor(property).a; },
      [property](Material& mat, float a) {
        // The colour is read again at each write, so red, green and blue set elsewhere during the
        // fade are kept and only alpha changes.
        Color c = mat.GetColor(property);
        c.a = a;
        mat.SetColor(property, c);
      });
}

Tween DOFloat(const std::shared_ptr<Material>& m, float end, const std::string& property,
              float duration) {
  if (!Usable(m, "DOFloat")) return Tween();
  return MaterialTween<float>(
      m, end, duration, [property](const Material& mat) { return mat.GetFloat(property); },
      [property](Material& mat, float v) { mat.SetFloat(property, v); });
}

}  // namespace swarm
