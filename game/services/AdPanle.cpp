/*
 * Holds a waiting page open until an interstitial callback arrives. OnEnter asks AdManager whether
 * to wait or leave; leaving is put off to Update through closeNow_, because Close pops this page
 * only when it is already on top of the stack.
 */
#include "game/services/AdPanle.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/frame/UIManager.h"
#include "game/services/AdManager.h"

namespace swarm {

void AdPanle::Start() {
  if (AdManager* ads = AdManager::_instance) {
    ads->OnInterstitialLoaded.Add([this](const std::string&) { InterstitialCallback(); }, this);
    subscribed_ = true;
  }
}

void AdPanle::OnDestroy() {
  if (subscribed_ && AdManager::_instance)
    AdManager::_instance->OnInterstitialLoaded.RemoveOwner(this);
  subscribed_ = false;
}

void AdPanle::OnEnter() {
  BasePanel::OnEnter();
  back = 0;
  closeNow_ = false;
  const AdManager* ads = AdManager::_instance;
  if (ads == nullptr || !ads->InterstitialIsReady()) {
    todo = false;
    showad = false;
    closeNow_ = true;
    return;
  }
  t = 0.0f;
  todo = true;
  showad = true;
}

void AdPanle::Update() {
  if (closeNow_) {
    closeNow_ = false;
    Close();
  }
  t += Time::unscaledDeltaTime();
  if (t > waitTimer) todo = false;
}

void AdPanle::InterstitialCallback() {
  // Only while shown: a callback arriving later would pop whatever page is on top then.
  if (back > 0 || !gameObject()->activeInHierarchy()) return;
  // A value above 0 marks this entry as answered, so later callbacks are ignored until OnEnter
  // resets it.
  back = 2;
  Close();
}

void AdPanle::Close() {
  UIManager& ui = UIManager::Instance();
  if (ui.TopPanel() == this) ui.PopPanel();
}

}  // namespace swarm
