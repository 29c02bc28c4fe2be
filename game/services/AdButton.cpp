/*
 * Switches a rewarded-ad button between its loaded and not-loaded looks. AdManager's
 * RewardedLoadedEvent is only a prompt to refresh: AdLoaded asks the manager itself whether a
 * video is ready, since the event is also raised after a failed load and after a reward. OnEnable
 * and Start refresh too, which covers changes missed while the button was inactive.
 */
#include "game/services/AdButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/progression/SkillMsgUI.h"
#include "game/services/AdManager.h"
#include "game/skills/AutoScal.h"

namespace swarm {

void AdButton::Awake() {
  button = gameObject()->GetComponent<Button>();
}

void AdButton::Start() {
  if (AdManager* ads = AdManager::_instance) {
    ads->RewardedLoadedEvent.Add([this] { AdLoaded(); }, this);
    subscribed_ = true;
  }
  if (maskClicked) {
    if (GameObject* m = mask.get()) {
      maskButton = m->GetComponent<Button>();
      if (maskButton == nullptr) maskButton = m->AddComponent<Button>();
      maskButton->enabled(true);
      maskButton->interactable(true);
      maskButton->onClick.Add([this] { ShowVideoTitel(); }, this);
    }
  }
  AdLoaded();
}

void AdButton::OnEnable() {
  AdLoaded();
}

void AdButton::OnDisable() {
  // AdLoaded does nothing once this component is disabled, so the mask is hidden here; OnEnable
  // puts it back if needed.
  if (GameObject* m = mask.get()) m->SetActive(false);
}

void AdButton::OnDestroy() {
  if (subscribed_ && AdManager::_instance)
    AdManager::_instance->RewardedLoadedEvent.RemoveOwner(this);
  subscribed_ = false;
}

void AdButton::AdLoaded() {
  if (!enabled() || !gameObject()->activeInHierarchy()) return;
  const AdManager* ads = AdManager::_instance;
  const bool loaded = ads != nullptr && ads->IsRewardedAdReady();
  GameObject* m = mask.get();
  AutoScal* pulse = scal.get();
  if (loaded) {
    if (m) m->SetActive(false);
    if (pulse) pulse->enabled(true);
    if (button) button->interactable(true);
    if (hideButton) transform()->localScale(Vector3::one());
    return;
  }
  if (button) button->interactable(false);
  if (pulse) pulse->enabled(false);
  if (hideButton) {
    if (m) m->SetActive(false);
    // Shrinking keeps the object active; AdLoaded returns early on an inactive one, so a
    // deactivated button could not bring itself back.
    transform()->localScale(Vector3::zero());
  } else {
    if (m) m->SetActive(true);
    transform()->localScale(Vector3::one());
  }
}

void AdButton::ShowVideoTitel() {
  MLog::Log("视频未加载");
  if (SkillMsgUI* strip = SkillMsgUI::instance) strip->VideoFail();
}

}  // namespace swarm
