/*
 * Turns each earnings tick from OffLineManager into what the home widget shows. OnEnable sets the
 * starting state and fetches the latest figures itself, Start subscribes to later ticks, and both
 * paths lead to UpdateUI. UpdateUI decides toScal, which LateUpdate reads every frame to run the
 * pulse.
 */
#include "game/home/OffLineUI.h"

#include <string>

#include "engine/anim/Material.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/home/OffLineManager.h"

namespace swarm {

void OffLineUI::Start() {
  if (OffLineManager* offline = OffLineManager::_instance) {
    offline->OnEarningsChanged.Add([this](int t, int c) { UpdateUI(t, c); }, this);
    subscribed_ = true;
  }
  if (button != nullptr)
    button->onClick.Add(
        [this] {
          if (SoundManager::_instance) SoundManager::_instance->ClickButton();
          ClamCoin();
        },
        this);
  // The first enabling may have found the cap reached already.
  if (!toScal) Power(0.0f);
}

void OffLineUI::OnEnable() {
  const OffLineManager* offline = OffLineManager::_instance;
  const bool on = offline != nullptr && offline->StartOffLine();
  if (button != nullptr) button->interactable(on);
  if (GameObject* m = msg.get()) m->SetActive(on);
  transform()->localScale(Vector3::one());
  // Cleared before the refresh below, since UpdateUI raises it again when the cap is already
  // reached.
  toScal = false;
  // The widget was away while the amount moved on: show the last tick's figures at once.
  if (on) UpdateUI(offline->counted(), offline->GetCurry());
}

void OffLineUI::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (OffLineManager* offline = OffLineManager::_instance)
    offline->OnEarningsChanged.RemoveOwner(this);
}

void OffLineUI::ClamCoin() {
  UIManager::Instance().PushPanel(UIPanelType::OffLinePanel);
}

// 3725 seconds give "01:02:05": 3725 / 3600 is 1, 3725 / 60 % 60 is 2 and 3725 % 60 is 5.
std::string OffLineUI::TimeLeft(int remaining) {
  if (remaining <= 0) return "Max";
  return NumberText::D2(remaining / 3600) + ":" + NumberText::D2(remaining / 60 % 60) + ":" +
         NumberText::D2(remaining % 60);
}

void OffLineUI::UpdateUI(int time, int coin) {
  if (!gameObject()->activeInHierarchy()) return;
  if (text_Coin != nullptr) text_Coin->text(std::to_string(coin));
  const int remaining = kMaxSeconds - time;
  if (text_Time != nullptr) text_Time->text(TimeLeft(remaining));
  const bool full = remaining <= 0;
  Power(full ? 2.0f : 0.0f);
  toScal = full;
  // LateUpdate stops writing the scale once toScal is false, so a pulse cut off midway has to be
  // undone here.
  if (!full) transform()->localScale(Vector3::one());
  if (GameManager* gm = GameManager::instance) gm->standPlayer(full);
}

void OffLineUI::LateUpdate() {
  if (!toScal) return;
  // At double speed PingPong rises and falls once a second: 0.25 s after scal was 0 it is 0.5 and
  // the scale 1.05, and at 0.5 s the scale peaks at 1.1.
  scal += 2.0f * Time::deltaTime();
  const float s = 1.0f + 0.1f * Mathf::PingPong(scal, 1.0f);
  transform()->localScale(Vector3(s, s, s));
}

void OffLineUI::Power(float value) {
  if (material != nullptr) material->SetFloat("_Power", value);
  if (GameObject* g = glow.get()) g->SetActive(value > 0.0f);
}

}  // namespace swarm
