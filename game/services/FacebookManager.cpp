/*
 * Starts the social network's event service and passes event names on to it. Awake either
 * activates the app at once or hands over two static callbacks; InitCallback then activates the
 * app if the service reports itself initialised, and from then on LogEvent gets through.
 */
#include "game/services/FacebookManager.h"

#include "engine/core/Debug.h"
#include "engine/data/NumberText.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SocialEvents.h"

namespace swarm {

FacebookManager* FacebookManager::Instance = nullptr;

void FacebookManager::Awake() {
  Instance = this;
  SocialEvents& social = Platform::socialEvents();
  if (social.IsInitialized())
    social.ActivateApp();
  else
    social.Initialize(&FacebookManager::InitCallback, &FacebookManager::OnHideUnity);
}

void FacebookManager::OnDestroy() {
  // A newer manager may have registered already, and its pointer must survive.
  if (Instance == this) Instance = nullptr;
}

void FacebookManager::InitCallback() {
  SocialEvents& social = Platform::socialEvents();
  MLog::Log("Facebook初始化：" + NumberText::Bool(social.IsInitialized()));
  if (social.IsInitialized()) social.ActivateApp();
}

void FacebookManager::OnHideUnity(bool isGameShown) {
  MLog::Log("Facebook显示游戏：" + NumberText::Bool(isGameShown));
}

void FacebookManager::LogEvent(const std::string& eventName, const std::string& /*eventId*/) {
  SocialEvents& social = Platform::socialEvents();
  if (social.IsInitialized()) social.LogEvent(eventName);
}

}  // namespace swarm
