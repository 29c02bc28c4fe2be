#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace swarm {

class Graphic;
class ToggleGroup;

// An on/off switch. A click flips it; writing isOn notifies onValueChanged when the value
// changes, SetIsOnWithoutNotify does not. The check-mark graphic is shown (renderer alpha 1)
// exactly while on. In a group, turning one on turns the others off (they notify too), and a
// group that does not allow switching off keeps its last toggle on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void isOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  Graphic* graphic() const { return graphic_.get(); }
  void graphic(Graphic* value);
  ToggleGroup* group() const;
  void group(ToggleGroup* value);

  void OnPointerClick(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  ~Toggle() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();

  bool isOn_ = true;
  Handle<Graphic> graphic_;
  Handle<ToggleGroup> group_;
};

}  // namespace swarm
