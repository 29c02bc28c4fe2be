/*
 * Queues short notices and plays them one at a time, with text and icon notices running side by
 * side. ShowSkill and ShowSkillIcon append to the queues; the endless routines ShowMsg and
 * ShowIconMsg, started in OnEnable, take entries off the front and animate them. The icon queue is
 * a pair of parallel vectors that must grow and shrink together. The video notice has no queue:
 * videoIng marks it as showing until ShowVideoFail ends.
 */
#include "game/progression/SkillMsgUI.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/devtools/TestManager.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {

SkillMsgUI* SkillMsgUI::instance = nullptr;

namespace {
constexpr float kIdleWait = 0.2f;

bool CanShowNext() {
  return Time::timeScale() > 0.0f;
}
}  // namespace

void SkillMsgUI::Awake() {
  instance = this;
  if (!icons_trans && icons) icons_trans = icons->transform();
  for (int i = 0; i < 22; ++i) {
    // A missing record or an empty icon name leaves an empty string in the slot, so the later
    // indices do not shift.
    const SkillMsg2* record = SkillMessage::GetMagicBuyID(100 + i);
    sprites[static_cast<std::size_t>(i)] =
        record && !record->IconName().empty() ? "Skill/" + record->IconName() : std::string();
  }
  sprites[22] = "Skill/Coin";
  sprites[23] = "Skill/WechatIMG334";
  sprites[24] = "Skill/double coins";
  sprites[25] = "Skill/Fly cutter";
  sprites[26] = "Skill/reLife";
  // The notice is hidden by zero scale, not by deactivation, because ShowVideoFail shows it by
  // growing the scale alone.
  if (GameObject* v = videofail.get()) v->transform()->localScale(Vector3::zero());
  // At rest both notices show their end colours (the scene makes those see-through).
  if (item) item->color(itemB);
  if (item_text) item_text->color(textB);
  if (icons) icons->color(textB);
  if (icon_text) icon_text->color(textB);
}

void SkillMsgUI::OnEnable() {
  StartCoroutine(ShowMsg());
  StartCoroutine(ShowIconMsg());
  // A video notice cut off by a deactivation must not block the next one.
  if (videoIng) {
    videoIng = false;
    if (GameObject* v = videofail.get()) v->transform()->localScale(Vector3::zero());
  }
}

void SkillMsgUI::Forget() {
  // The pointer is cleared only if it still names this object, so destroying an old strip does not
  // unpublish a newer one.
  if (instance == this) instance = nullptr;
}

void SkillMsgUI::OnDestroy() {
  Forget();
}

SkillMsgUI::~SkillMsgUI() {
  Forget();
}

int SkillMsgUI::SpriteIndex(int skillID) {
  if (skillID == 123) return 26;
  if (skillID == 122) return 25;
  // 200 - 178 = 22, the first slot after the skills. IDs that fit no case can leave the table: 99
  // gives -1 and 127 gives 27, which ShowSkillIcon rejects.
  if (skillID >= 200 && skillID <= 202) return skillID - 178;
  return skillID - 100;
}

void SkillMsgUI::ShowSkill(const std::string& msg) {
  if (!TestManager::ShowUI) return;
  msgs.push_back(msg);
}

void SkillMsgUI::ShowSkillIcon(int skillID, const std::string& msg) {
  if (!TestManager::ShowUI) return;
  const int index = SpriteIndex(skillID);
  MLog::Log("技能信息==》" + std::to_string(index));
  if (index < 0 || index >= kSpriteCount) {
    // An ID outside the icon table would read past it; the notice is dropped instead.
    Debug::LogWarning("SkillMsgUI: no icon for skill " + std::to_string(skillID));
    return;
  }
  // Both vectors are pushed together, after the range check, so entry i of one belongs to entry i
  // of the other.
  msgInt.push_back(index);
  iconMsgs.push_back(msg);
}

void SkillMsgUI::VideoFail() {
  if (videoIng) return;
  StartCoroutine(ShowVideoFail());
}

Routine SkillMsgUI::ShowMsg() {
  for (;;) {
    co_await WaitForSeconds(kIdleWait);
    // The pause is tested between notices, so one that has begun is not held back by this check.
    while (!msgs.empty() && CanShowNext()) {
      // The text is copied before the erase and leaves the queue before the animation, so a notice
      // cut off by a deactivation is not played again.
      const std::string msg = msgs.front();
      msgs.erase(msgs.begin());
      if (item) item->color(itemA);
      if (item_text) {
        item_text->color(textA);
        item_text->text(msg);
      }
      float t = 0.0f;
      while (t < 1.0f) {
        co_await NextFrame();
        // Clamping makes the last step land exactly on the end values: 0.98 + 0.05 becomes 1, not
        // 1.03. Halfway, at t = 0.5, the notice stands at 80 units.
        t = std::min(1.0f, t + Time::deltaTime());
        if (item_trans) item_trans->localPosition(Vector3(0.0f, kRise * t, 0.0f));
        if (item) item->color(Color::Lerp(itemA, itemB, t));
        if (item_text) item_text->color(Color::Lerp(textA, textB, t));
      }
      if (item_trans) item_trans->localPosition(Vector3::zero());
    }
  }
}

Routine SkillMsgUI::ShowIconMsg() {
  for (;;) {
    co_await WaitForSeconds(kIdleWait);
    while (!msgInt.empty() && CanShowNext()) {
      const int index = msgInt.front();
      msgInt.erase(msgInt.begin());
      std::string caption;
      if (!iconMsgs.empty()) {
        caption = iconMsgs.front();
        iconMsgs.erase(iconMsgs.begin());
      }
      if (icons) {
        // No range check is needed for indices queued by ShowSkillIcon, which has already made it.
        icons->sprite(sprites[static_cast<std::size_t>(index)]);
        icons->color(textA);
      }
      if (icon_text) {
        icon_text->text(caption);
        icon_text->color(textA);
      }
      float t = 0.0f;
      while (t < 1.0f) {
        co_await NextFrame();
        t = std::min(1.0f, t + Time::deltaTime());
        if (icons_trans) icons_trans->localPosition(Vector3(0.0f, kRise * t, 0.0f));
        // Icon and caption share the text colours, so they fade in step; itemA and itemB play no
        // part here.
        const Color c = Color::Lerp(textA, textB, t);
        if (icons) icons->color(c);
        if (icon_text) icon_text->color(c);
      }
      if (icons_trans) icons_trans->localPosition(Vector3::zero());
    }
  }
}

Routine SkillMsgUI::ShowVideoFail() {
  videoIng = true;
  transform()->SetAsLastSibling();
  Transform* notice = videofail.get() ? videofail.get()->transform() : nullptr;
  float t = 0.0f;
  while (t < 1.0f) {
    // The factor 10 gives a 0.1 s ramp: a 0.02 s frame adds 0.2, so five such frames reach full
    // size.
    t = std::min(1.0f, t + 10.0f * Time::unscaledDeltaTime());
    if (notice) notice->localScale(Vector3::one() * t);
    co_await NextFrame();
  }
  co_await WaitForSecondsRealtime(0.7f);
  while (t > 0.0f) {
    t = std::max(0.0f, t - 10.0f * Time::unscaledDeltaTime());
    if (notice) notice->localScale(Vector3::one() * t);
    co_await NextFrame();
  }
  // Cleared after the scale has reached 0, so VideoFail cannot start a second routine that fights
  // over the scale.
  videoIng = false;
}

}  // namespace swarm
