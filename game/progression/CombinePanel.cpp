/*
 * Plays the queue of freshly combined skills one after another. Awake records the resting
 * positions, OnEnter resets the images and starts the ShowCombine coroutine, and that takes IDs
 * from the front of SkillManager's tempList until it is empty. `animing` links the parts: the
 * coroutine sets it, its end or ClosePage clears it, and OnEnter starts a new run only while it is
 * clear. Slots that Slot adds stay in Combine and are used again by later runs.
 */
#include "game/progression/CombinePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {
namespace {

// Interface elements are read through their RectTransform so the layout is settled first.
Vector3 LocalPosition(const Image* image) {
  if (!image) return Vector3::zero();
  if (const RectTransform* rt = RectTransform::Of(image->gameObject())) return rt->localPosition();
  return image->transform()->localPosition();
}

void Place(Image* image, const Vector3& at) {
  if (image) image->transform()->localPosition(at);
}

void Scale(Image* image, float s) {
  if (image) image->transform()->localScale(Vector3(s, s, s));
}

// An unknown skill or one without an icon name gives an empty sprite name instead of a bare
// "Skill/" path.
std::string IconOf(int id) {
  const SkillMsg2* record = SkillMessage::GetMagicBuyID(id);
  return record && !record->IconName().empty() ? "Skill/" + record->IconName() : std::string();
}

void ShowIcon(Image* image, int id) {
  if (image) image->sprite(IconOf(id));
}

float Clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void CombinePanel::Awake() {
  // Read once, before any animation: ShowCombine moves these same images, so positions read later
  // could be those of a half-finished run.
  left = LocalPosition(term_0);
  right = LocalPosition(term_1);
  center = Combine.empty() ? Vector3::zero() : LocalPosition(Combine[0]);
  if (button) {
    Handle<CombinePanel> self(this);
    button->onClick.Add([self] {
      if (CombinePanel* p = self.get()) p->ClosePage();
    });
  }
}

void CombinePanel::OnEnter() {
  gameObject()->SetActive(true);
  if (animing) return;
  Scale(term_0, 0.0f);
  Scale(term_1, 0.0f);
  // Slots added by an earlier run are reset with the scene's own, or they would linger.
  for (Image* slot : Combine) {
    Scale(slot, 0.0f);
    Place(slot, center);
  }
  // After the close button the old run may still be playing on a shown object; two runs must
  // never take from one tempList.
  StopAllCoroutines();
  StartCoroutine(ShowCombine());
}

// Does not stop the coroutine, which plays on and keeps taking from the queue. It is the
// StopAllCoroutines in OnEnter that ends it, if the panel is entered again before it is done.
void CombinePanel::ClosePage() {
  animing = false;
}

// For index 5 of 6: row 1 holds min(4, 6 - 4) = 2 results, the column is 1, so x = 160 * (1 - 0.5)
// = 80 and y = 160. A full row of four sits at x = -240, -80, 80 and 240.
Vector3 CombinePanel::SpreadOffset(int index, int count) {
  const int row = index / kPerRow;
  const int inRow = std::min(kPerRow, count - row * kPerRow);
  const int col = index % kPerRow;
  const float x = kSpread * (static_cast<float>(col) - static_cast<float>(inRow - 1) * 0.5f);
  return Vector3(x, kSpread * static_cast<float>(row), 0.0f);
}

// Adds copies until `index` exists. Growing Combine may move its storage, but callers receive the
// Image pointer itself, so a result fetched earlier stays valid.
Image* CombinePanel::Slot(int index) {
  if (Combine.empty()) return nullptr;
  while (static_cast<int>(Combine.size()) <= index) {
    const Image* last = Combine.back();
    GameObject* copy = GameObject::Create("Combine_" + std::to_string(Combine.size()));
    copy->layer(last->gameObject()->layer());
    RectTransform* rt = RectTransform::Ensure(copy);
    copy->transform()->SetParent(last->transform()->parent(), false);
    if (const RectTransform* from = RectTransform::Of(last->gameObject()))
      rt->SetLayout(from->anchorMin(), from->anchorMax(), from->pivot(), from->sizeDelta(),
                    from->anchoredPosition());
    Image* image = copy->AddComponent<Image>();
    image->color(last->color());
    image->sprite(last->sprite());
    image->type(last->type());
    image->preserveAspect(last->preserveAspect());
    image->raycastTarget(last->raycastTarget());
    // The slot copied from may already be visible and moved aside, so the copy starts hidden at
    // the centre.
    Scale(image, 0.0f);
    Place(image, center);
    Combine.push_back(image);
  }
  return Combine[static_cast<std::size_t>(index)];
}

// One result takes about 2 s: 1 s growing, 0.25 s meeting, 0.5 s fusing and 0.25 s rising. From
// the second result on, another 0.25 s goes to spreading out.
Routine CombinePanel::ShowCombine() {
  animing = true;
  int i = 0;
  MLog::Log("合成技能数量" + std::to_string(SkillManager::_instance
                                                ? SkillManager::_instance->tempList.size()
                                                : 0u));
  // The manager and its queue are looked up afresh for each result, which is how IDs added during
  // the animation still get their turn.
  for (;;) {
    SkillManager* catalogue = SkillManager::_instance;
    if (!catalogue || catalogue->tempList.empty()) break;
    const int id = catalogue->tempList.front();
    // Taken out before it is shown, so a run that is stopped halfway does not play this skill
    // again.
    catalogue->tempList.erase(catalogue->tempList.begin());
    const SkillMsg2* record = SkillMessage::GetMagicBuyID(id);
    Image* result = Slot(i);
    if (!record || !result) {
      Debug::LogWarning("CombinePanel: nothing to show for combined skill " + std::to_string(id));
      // i is not advanced, so the next skill uses this slot and no gap appears in the row.
      continue;
    }
    Place(term_0, left);
    Place(term_1, right);
    Place(result, center);
    ShowIcon(term_0, record->termID.At(0, 0));
    ShowIcon(term_1, record->termID.At(1, 0));
    ShowIcon(result, id);

    float t = 0.0f;
    while (t < 1.0f) {  // the ingredients grow
      // The clamp makes the last step land exactly on 1, so each phase ends at its full value
      // whatever the frame length, and the loop then stops.
      t = Clamp01(t + Time::unscaledDeltaTime());
      Scale(term_0, t);
      Scale(term_1, t);
      co_await NextFrame();
    }
    t = 0.0f;
    while (t < 1.0f) {  // and meet in the middle
      t = Clamp01(t + 4.0f * Time::unscaledDeltaTime());
      Place(term_0, Vector3::Lerp(left, center, t));
      Place(term_1, Vector3::Lerp(right, center, t));
      co_await NextFrame();
    }
    t = 0.0f;
    while (t < 1.0f) {  // they fuse into the result, which is whole after a third of a second
      t = Clamp01(t + 2.0f * Time::unscaledDeltaTime());
      Scale(term_0, 1.0f - t);
      Scale(term_1, 1.0f - t);
      Scale(result, Clamp01(1.5f * t));
      co_await NextFrame();
    }
    Scale(term_0, 0.0f);
    Scale(term_1, 0.0f);
    const Vector3 from = LocalPosition(result);
    const Vector3 raised = from + Vector3(0.0f, kRise, 0.0f);
    t = 0.0f;
    while (t < 1.0f) {  // the result rises
      t = Clamp01(t + 4.0f * Time::unscaledDeltaTime());
      Place(result, Vector3::Lerp(from, raised, t));
      co_await NextFrame();
    }
    // A single result stays at the raised point; there is nothing to make room for yet.
    if (i >= 1) {
      // Every result of this run makes room around the newest one.
      const int count = i + 1;
      // Fixed starting points for the whole move. Interpolating from the current positions instead
      // would compound each frame's step.
      std::vector<Vector3> starts;
      starts.reserve(static_cast<std::size_t>(count));
      for (int k = 0; k < count; ++k)
        starts.push_back(LocalPosition(Combine[static_cast<std::size_t>(k)]));
      t = 0.0f;
      while (t < 1.0f) {
        t = Clamp01(t + 4.0f * Time::unscaledDeltaTime());
        // With two results the targets lie 80 left and right of the raised point; a third moves
        // them to -160, 0 and 160.
        for (int k = 0; k < count; ++k)
          Place(Combine[static_cast<std::size_t>(k)],
                Vector3::Lerp(starts[static_cast<std::size_t>(k)], raised + SpreadOffset(k, count),
                              t));
        co_await NextFrame();
      }
    }
    ++i;
    co_await NextFrame();
  }
  animing = false;
}

}  // namespace swarm
