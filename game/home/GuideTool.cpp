/*
 * Runs the tutorial overlay one step at a time. ShowGuide refuses a step while another is showing
 * or when its stored flag says it is done; otherwise it moves a highlight over the control in
 * question, stores the caller's callback and shows highlight and hand. A click on the highlight's
 * button reaches GuidleCallBack, which hides everything and then runs that callback. Steps 6 and 7
 * open a page through UIManager instead and complete at once. The static instance and isInit let
 * other code register buttons by index once Awake has run.
 */
#include "game/home/GuideTool.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/frame/UIManager.h"
#include "game/persist/SetInfo.h"
#include "game/services/NivoEventType.h"
#include "game/services/UploadTool.h"

namespace swarm {
namespace {

// Steps 0 to 2 use the big hand, steps 4 and 5 the small one.
const Vector2 kBigHand(123.0f, 167.0f);
const Vector2 kSmallHand(61.0f, 84.0f);

void SetActive(RectTransform* rect, bool value) {
  if (rect != nullptr) rect->gameObject()->SetActive(value);
}

void SetActive(const Handle<GameObject>& go, bool value) {
  if (GameObject* g = go.get()) g->SetActive(value);
}

Vector2 LocalOf(const RectTransform* rect) {
  const Vector3 p = rect->localPosition();
  return Vector2(p.x, p.y);
}

// A flag that was never stored reads as 0 and counts as not done.
bool Done(const char* flag) {
  return PlayerPrefs::GetInt(flag, 0) > 0;
}

void Report(NivoEventType e) {
  UploadTool::UploadNivoEvent(e, "");
}

}  // namespace

GuideTool* GuideTool::_instance = nullptr;
bool GuideTool::isInit = false;

void GuideTool::Awake() {
  _instance = this;
  // The click handlers hold a handle instead of this, so a click that arrives after the overlay is
  // destroyed does nothing.
  Handle<GuideTool> self(this);
  auto complete = [self] {
    if (GuideTool* g = self.get()) g->GuidleCallBack();
  };
  for (RectTransform* h : {joinLevel, choseSkill, allSkill, dropSkill, levelUp})
    if (h != nullptr)
      if (auto* b = h->gameObject()->GetComponent<Button>()) b->onClick.Add(complete, this);
  // For this highlight the button sits on the first child, not on the object itself.
  if (levelUpSkill != nullptr && levelUpSkill->transform()->childCount() > 0)
    if (auto* b = levelUpSkill->transform()->GetChild(0)->gameObject()->GetComponent<Button>())
      b->onClick.Add(complete, this);
  isInit = true;
  SetActive(panel, false);
  for (RectTransform* r :
       {ring, joinLevel, choseSkill, allSkill, dropSkill, levelUp, levelUpSkill, hand})
    SetActive(r, false);
  SetActive(text_Double, false);
  SetActive(text_Level, false);
}

// An overlay that has already been replaced by a newer one must not clear the newer one's
// registration.
void GuideTool::OnDestroy() {
  if (_instance != this) return;
  _instance = nullptr;
  isInit = false;
}

void GuideTool::FixedUpdate() {
  if (show) transform()->SetAsLastSibling();
}

// Siblings added or reordered during a step would otherwise be drawn over the overlay.
void GuideTool::Update() {
  if (show) transform()->SetAsLastSibling();
}

// Writes only flags that are missing, so a stored value is kept, even a 0, whose step can then
// still show. Step 7 has no flag and is not affected.
void GuideTool::MarkAllDone() {
  for (const char* flag : {kJoinLevelKey, kChoseSkillKey, kDoubleSkillKey, kLevelUpKey,
                           kLevelUpSkillKey, kRandomBoxKey})
    if (!PlayerPrefs::HasKey(flag)) PlayerPrefs::SetInt(flag, 1);
}

// Ignored until an overlay is awake. A later button for the same index replaces the earlier one,
// while a null button leaves it in place.
void GuideTool::SetPoint(int index, Button* button) {
  if (!isInit || _instance == nullptr || button == nullptr) return;
  _instance->points_[index] = Handle<Button>(button);
}

// Null both for an index never registered and for a button destroyed since.
Button* GuideTool::Point(int index) const {
  const auto it = points_.find(index);
  return it != points_.end() ? it->second.get() : nullptr;
}

void GuideTool::PlaceOver(RectTransform* highlight, const RectTransform* pos) {
  if (highlight == nullptr || pos == nullptr) return;
  // Screen pixels to the overlay's units: the overlay covers the canvas.
  const RectTransform* self = RectTransform::Of(transform());
  const Rect screen = RectTransformUtility::ScreenBounds(self);
  // If the overlay is 720 units wide and covers 1080 pixels, units is 0.667 and a target 300
  // pixels wide gets a highlight of 200 units. A zero screen width falls back to 1 to avoid the
  // division.
  const float units = screen.width > 0.0f ? self->rect().width / screen.width : 1.0f;
  const Rect target = RectTransformUtility::ScreenBounds(pos);
  highlight->sizeDelta(Vector2(target.width * units, target.height * units));
  RectTransformUtility::SetScreenPosition(highlight, target.center());
}

// A null highlight hides all six.
void GuideTool::ShowOnly(RectTransform* highlight) {
  for (RectTransform* r : {joinLevel, choseSkill, allSkill, dropSkill, levelUp, levelUpSkill})
    SetActive(r, r == highlight);
}

// Reads the highlight's current local position, so it must run after the highlight has been
// placed, and both need the same parent for the offset to hold. Moving the hand to the end of its
// siblings draws it over the highlight.
void GuideTool::PlaceHand(const RectTransform* highlight, const Vector2& offset,
                          const Vector2& size) {
  if (hand == nullptr || highlight == nullptr) return;
  const Vector2 at = LocalOf(highlight) + offset;
  hand->sizeDelta(size);
  hand->localPosition(Vector3(at.x, at.y, 0.0f));
  hand->gameObject()->SetActive(true);
  hand->transform()->SetAsLastSibling();
}

void GuideTool::PlaceLabel(const Vector2& at) {
  GameObject* label = text_Level.get();
  if (label == nullptr) return;
  if (RectTransform* r = RectTransform::Of(label)) r->localPosition(Vector3(at.x, at.y, 0.0f));
  label->SetActive(true);
  label->transform()->SetAsLastSibling();
}

// The flag is stored when the step appears, not when it is completed, so a step cut short by
// closing the game does not come back.
bool GuideTool::ShowStep(const char* flag, RectTransform* highlight,
                         std::function<void()> callback) {
  show = true;
  CallBack = std::move(callback);
  SetActive(panel, true);
  ShowOnly(highlight);
  PlayerPrefs::SetInt(flag, 1);
  transform()->SetAsLastSibling();
  return true;
}

// The callback runs inside this call, before ShowGuide returns.
void GuideTool::CompleteAtOnce(std::function<void()> callback) {
  // The step's own completion, not the one a previous step left behind.
  CallBack = std::move(callback);
  GuidleCallBack();
}

// False means the step was not shown and the callback is dropped without being run, so the caller
// has to carry on by itself.
bool GuideTool::ShowGuide(int index, RectTransform* pos, std::function<void()> callback) {
  if (show) return false;
  curryIndex = index;
  switch (index) {
    case 0: {
      // Only for a player still on level 0; this step ignores pos and uses a fixed place.
      if (Done(kJoinLevelKey) || SetInfo::Game_Level() != 0) return false;
      Report(NivoEventType::新手引导_进入引导关卡);
      if (joinLevel != nullptr) joinLevel->anchoredPosition(Vector2(0.0f, 400.0f));
      ShowStep(kJoinLevelKey, joinLevel, std::move(callback));
      const float h = joinLevel != nullptr ? joinLevel->rect().height : 0.0f;
      // For a highlight 200 units high the hand goes 90 units below its local position.
      PlaceHand(joinLevel, Vector2(0.0f, -0.45f * h), kBigHand);
      return true;
    }
    case 1: {
      if (Done(kChoseSkillKey)) return false;
      Report(NivoEventType::新手引导_弹出升级技能选择);
      // With a null pos the highlight keeps its place and size.
      PlaceOver(choseSkill, pos);
      ShowStep(kChoseSkillKey, choseSkill, std::move(callback));
      const float h = choseSkill != nullptr ? choseSkill->rect().height : 0.0f;
      PlaceHand(choseSkill, Vector2(0.0f, -0.45f * h), kBigHand);
      return true;
    }
    case 2: {
      if (Done(kDoubleSkillKey)) return false;
      Report(NivoEventType::新手引导_点击技能我全都要);
      PlaceOver(allSkill, pos);
      ShowStep(kDoubleSkillKey, allSkill, std::move(callback));
      const float h = allSkill != nullptr ? allSkill->rect().height : 0.0f;
      PlaceHand(allSkill, Vector2(0.0f, -0.45f * h), kBigHand);
      return true;
    }
    // This step is refused every time.
    case 3:
      return false;
    case 4: {
      if (Done(kLevelUpKey)) return false;
      Report(NivoEventType::新手引导_弹出主界面人物升级属性);
      PlaceOver(levelUp, pos);
      ShowStep(kLevelUpKey, levelUp, std::move(callback));
      if (levelUp != nullptr) PlaceLabel(LocalOf(levelUp) + Vector2(0.0f, 160.0f));
      PlaceHand(levelUp, Vector2(60.0f, 42.0f), kSmallHand);
      return true;
    }
    case 5: {
      // No event is sent on showing; GuidleCallBack reports this step when it ends.
      if (Done(kLevelUpSkillKey)) return false;
      PlaceOver(levelUpSkill, pos);
      ShowStep(kLevelUpSkillKey, levelUpSkill, std::move(callback));
      // Across the screen's middle, just above the row.
      if (levelUpSkill != nullptr) PlaceLabel(Vector2(0.0f, LocalOf(levelUpSkill).y + 60.0f));
      PlaceHand(levelUpSkill, Vector2(60.0f, -162.0f), kSmallHand);
      return true;
    }
    case 6:
      if (Done(kRandomBoxKey)) return false;
      Report(NivoEventType::新手引导_点击宝箱选择LV1技能_技能卡片和lv1公用一个点位);
      UIManager::Instance().PushPanel(UIPanelType::RandomBoxGuide);
      CompleteAtOnce(std::move(callback));
      return true;
    // No flag is checked, so the page is pushed each time this step is asked for.
    case 7:
      Report(NivoEventType::新手引导_点击吸铁石道具并成功播放广告);
      UIManager::Instance().PushPanel(UIPanelType::ShowBuffGuide);
      CompleteAtOnce(std::move(callback));
      return true;
    default:
      // No such step: nothing to show, and the asker goes on as if it had been shown.
      return true;
  }
}

// Hides the overlay and clears show before the callback runs, because the callback may call
// ShowGuide, which refuses while show is set.
void GuideTool::GuidleCallBack() {
  SetActive(panel, false);
  for (RectTransform* r :
       {ring, joinLevel, choseSkill, allSkill, dropSkill, levelUp, levelUpSkill, hand})
    SetActive(r, false);
  transform()->SetAsFirstSibling();
  trans.reset();
  show = false;
  SetActive(text_Double, false);
  SetActive(text_Level, false);
  // PlaceHand does not set the rotation, so a turn left on the hand would carry over into the next
  // step.
  if (hand != nullptr) hand->transform()->localRotation(Quaternion::identity());
  // The step that ends is the one reported: the callback may already ask for the next one.
  const int finished = curryIndex;
  // Moved out first, since a callback that starts the next step assigns CallBack while it is
  // itself still running. If step 4's callback asks for step 5, curryIndex becomes 5 but finished
  // stays 4, and the completion event is not sent early.
  std::function<void()> done = std::move(CallBack);
  CallBack = nullptr;
  if (done) done();
  if (finished == 5) Report(NivoEventType::新手引导_完成主界面人物升级属性);
}

}  // namespace swarm
