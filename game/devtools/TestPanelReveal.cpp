#include "game/devtools/TestPanelReveal.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace swarm {

void TestPanelReveal::Awake() {
  if (GameObject* t = target.get()) t->SetActive(false);
  Handle<TestPanelReveal> self(this);
  if (trigger)
    trigger->onClick.Add([self] {
      if (TestPanelReveal* r = self.get()) r->OnTap();
    });
}

void TestPanelReveal::OnTap() {
  GameObject* t = target.get();
  if (!t || t->activeSelf()) return;
  // Real time: the home screen may be shown while the game clock is stopped.
  const float now = Time::unscaledTime();
  if (taps_ == 0 || now - firstTap_ > window) {
    taps_ = 0;
    firstTap_ = now;
  }
  if (++taps_ >= tapsNeeded) {
    taps_ = 0;
    t->SetActive(true);
  }
}

}  // namespace swarm
