/*
 * Aims and releases fans of straight shots. Fire chooses between a single delayed Volley and
 * Schedule, which walks through the timers and starts a Volley after each aiming phase. Each
 * Volley first creates its shots, which hover, and then calls Fire on them with the stored damage.
 * The aiming lines are children of the weapon, kept and reused between phases.
 */
#include "game/enemies/EnemyShootAttack.h"

#include <string>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Instantiate.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyBulletLine.h"

namespace swarm {

void EnemyShootAttack::Awake() {
  ShowTips(false);
}

void EnemyShootAttack::Fire(int dam, float waitTime) {
  attack = dam;
  ShowTips(true);
  if (timers.size() == 1 && timers[0] == 0.0f)
    StartCoroutine(Volley(waitTime));
  else
    StartCoroutine(Schedule());
}

void EnemyShootAttack::Stop() {
  StopAllCoroutines();
  ClearLines();
  ShowTips(false);
}

Routine EnemyShootAttack::Schedule() {
  // A copy: the list may be retuned while a schedule runs.
  const std::vector<float> schedule = timers;
  // The waits add up: timers of 1 and 2 start volleys at about 1 s and 3 s.
  for (float s : schedule) {
    if (Line) {
      MakeLines();
      for (float aimed = 0.0f; aimed < s; aimed += Time::deltaTime()) {
        DrawLines();
        co_await NextFrame();
      }
      ClearLines();
      if (lineTemplate) lineTemplate->positionCount(0);
    } else {
      co_await WaitForSeconds(s);
    }
    ShowTips(false);
    // Started without being awaited, so a slow volley does not delay the next aiming phase.
    StartCoroutine(Volley(0.0f));
  }
}

Routine EnemyShootAttack::Volley(float delay) {
  if (delay > 0.0f) co_await WaitForSeconds(delay);
  ShowTips(false);
  if (!bullet || size <= 0) co_return;
  const Vector3 along = angleByWord ? Vector3::forward() : transform()->forward();
  const Vector3 unit = along.normalized();
  // Centres the fan: 5 shots 10 degrees apart give a spread of 20, hence angles -20, -10, 0, 10
  // and 20.
  const float spread = angleSpace * static_cast<float>(size - 1) / 2.0f;
  const float shift = disSpace * static_cast<float>(size - 1) / 2.0f;
  // Handles, because a hovering shot may touch the hero and be destroyed before its turn to be
  // released.
  std::vector<Handle<EnemyBulletLine>> shots;
  shots.reserve(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    const float a = angleSpace * static_cast<float>(i) - spread;
    // The rotated unit vector puts the shots on an arc of radius 1 around the point `distance`
    // ahead.
    Vector3 position = transform()->position() + along * distance +
                       Quaternion::Euler(0.0f, a, 0.0f) * unit + Vector3(0.0f, addHeight, 0.0f);
    if (buildTimer > 0.0f)
      position += transform()->right() * (disSpace * static_cast<float>(i) - shift);
    const float yaw = angleByWord ? a : a + transform()->eulerAngles().y;
    GameObject* shot = Instantiate(*bullet, position, Quaternion::Euler(0.0f, yaw, 0.0f));
    shots.emplace_back(shot ? shot->GetComponent<EnemyBulletLine>() : nullptr);
    if (buildTimer > 0.0f && i + 1 < size) co_await WaitForSeconds(buildTimer);
  }
  for (std::size_t i = 0; i < shots.size(); ++i) {
    // The pause comes before each shot, the first included.
    if (shotTimer > 0.0f) co_await WaitForSeconds(shotTimer);
    if (EnemyBulletLine* shot = shots[i].get()) shot->Fire(attack);
  }
}

void EnemyShootAttack::MakeLines() {
  // Only adds what is lacking, so repeated phases do not pile up line objects; a smaller size
  // leaves the surplus lines unused.
  while (static_cast<int>(lineRenderers.size()) < size) {
    GameObject* go = GameObject::Create("Liner_" + std::to_string(lineRenderers.size()));
    go->transform()->SetParent(transform(), false);
    auto* line = go->AddComponent<LineRenderer>();
    line->startWidth(kLineWidth);
    line->endWidth(kLineWidth);
    if (lineTemplate) line->sharedMaterial(lineTemplate->sharedMaterial());
    line->positionCount(0);
    lineRenderers.push_back(line);
  }
}

void EnemyShootAttack::DrawLines() {
  const Vector3 from = transform()->position();
  const Vector3 forward = transform()->forward();
  const float spread = angleSpace * static_cast<float>(size - 1) / 2.0f;
  // The second bound keeps the index valid if size is raised after MakeLines has run.
  for (int i = 0; i < size && i < static_cast<int>(lineRenderers.size()); ++i) {
    LineRenderer* line = lineRenderers[static_cast<std::size_t>(i)];
    const float a = angleSpace * static_cast<float>(i) - spread;
    line->positionCount(2);
    line->SetPosition(0, from);
    line->SetPosition(1, from + (Quaternion::Euler(0.0f, a, 0.0f) * forward) * kLineLength);
  }
}

void EnemyShootAttack::ClearLines() {
  for (LineRenderer* line : lineRenderers) line->positionCount(0);
}

void EnemyShootAttack::ShowTips(bool show) {
  if (GameObject* tips = shootTips.get()) tips->SetActive(show);
}

}  // namespace swarm
