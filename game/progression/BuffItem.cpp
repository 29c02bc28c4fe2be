/*
 * Turns a press into a buff in two separate steps. The press only notes the button's purpose and
 * free state in BuffManager and opens the panel; the buff itself starts later, when a completed
 * video with the matching purpose is reported back, or when BuffManager grants it directly. Both
 * ways meet in AddBuffTimer, which sets `doubleBuff` to 2, the value that marks the buff as
 * running and blocks further presses until Clean sets it back to 1.
 */
#include "game/progression/BuffItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/UIManager.h"
#include "game/progression/BuffManager.h"
#include "game/progression/BuffUIAnim.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/EventType.h"
#include "game/services/UploadTool.h"
#include "game/services/UploadType.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {
namespace {

// These amounts are added to `timer`. A total below 1, such as the life buff's 0.5, is displayed
// as a percentage and not as seconds.
constexpr float kBuffSeconds = 180.0f;
constexpr float kLifeBuff = 0.5f;
constexpr float kHitBackBuff = 10.0f;
// A press reports its video only while less than this much buff was bought.
constexpr float kReportCap = 3000.0f;

using V = VideoAdEnum;
using A = AdJustEventEnum;

}  // namespace

void BuffItem::Awake() {
  timer = 0.0f;
  doubleBuff = 1;
  if (button_video) {
    // The click callback holds a handle and not `this`, so a click that arrives after the item is
    // gone finds null and does nothing.
    Handle<BuffItem> self(this);
    button_video->onClick.Add([self] {
      if (BuffItem* item = self.get()) item->OnPress();
    });
  }
  if (AdManager* ads = AdManager::_instance) {
    ads->SubscribeRewarded(this);
    subscribed_ = true;
  }
  if (icon && !sprites.empty()) icon->sprite(sprites[0]);
  ShowTimer();
}

// Also called by the destructor. The flag makes the second call do nothing, and an item that never
// subscribed does not unsubscribe.
void BuffItem::OnDestroy() {
  if (subscribed_ && AdManager::_instance) AdManager::_instance->UnsubscribeRewarded(this);
  subscribed_ = false;
}

BuffItem::~BuffItem() {
  OnDestroy();
}

// Runs each frame while the button is free, holding it pressable, at normal size and without the
// video marker until OnPress clears isFree.
void BuffItem::Update() {
  if (!isFree) return;
  if (button_video) button_video->interactable(true);
  transform()->localScale(Vector3::one());
  if (icon) icon->enabled(false);
}

void BuffItem::OnPress() {
  if (running()) return;
  BuffManager* manager = BuffManager::instance;
  // While its own flag is already on (a free claim or the tutorial switched it), a magnet or
  // double-coin button has nothing to sell: the press only clears its free state.
  if (manager && ((mtype == static_cast<int>(V::BUFF_Magnet) && manager->magnet) ||
                  (mtype == static_cast<int>(V::BUFF_Coin) && manager->doubleCoin))) {
    isFree = false;
    return;
  }
  bool free = false;
  // The free state is good for one press: it is cleared here and handed on through the manager.
  // Free presses are not reported.
  if (isFree) {
    isFree = false;
    free = true;
    if (icon) icon->enabled(true);
  } else if (timer < kReportCap) {
    ReportPress();
  }
  // Must be set before the panel is pushed, because the panel learns from the manager which buff
  // was pressed and whether it is free.
  if (manager) {
    manager->Free = free;
    manager->adEnum = mtype;
  }
  UIManager::Instance().PushPanel(UIPanelType::ShowBuffPanel);
}

void BuffItem::ReportPress() {
  switch (static_cast<V>(mtype)) {
    case V::BUFF_Attack:
      UploadTool::Upload(UploadType::video_start, EventType::buff_swords);
      break;
    case V::BUFF_Coin:
      UploadTool::Upload(UploadType::video_start, EventType::buff_coin);
      AdjustManager::Send(A::_2_click_doublecoin_act);
      AdjustManager::Send(A::_2_show_click_doublecoin_act);
      break;
    case V::BUFF_Magnet:
      UploadTool::Upload(UploadType::video_start, EventType::buff_magnet);
      AdjustManager::Send(A::_2_click_magnet_act);
      AdjustManager::Send(A::_2_show_click_magnet_act);
      break;
    case V::BUFF_Life:
      UploadTool::Upload(UploadType::video_start, EventType::buff_life);
      AdjustManager::Send(A::_2_click_life_act);
      break;
    case V::BUFF_HitBack:
      // Unlike the other purposes, which only send reports here, knock-back asks for its video
      // straight from the press.
      if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(mtype);
      break;
    default:
      break;
  }
}

void BuffItem::RewardVideoComplete(int purpose) {
  // Subscribers hear of videos bought for other purposes too, so anything but this button's own is
  // ignored.
  if (purpose != mtype) return;
  switch (static_cast<V>(mtype)) {
    case V::BUFF_Attack:
      UploadTool::Upload(UploadType::video_success, EventType::buff_swords);
      AddBuffTimer(kBuffSeconds);
      break;
    case V::BUFF_Coin:
      UploadTool::Upload(UploadType::video_success, EventType::buff_coin);
      AdjustManager::Send(A::_2_click_play_doublecoin_video_act);
      AddBuffTimer(kBuffSeconds);
      break;
    case V::BUFF_Magnet:
      UploadTool::Upload(UploadType::video_success, EventType::buff_magnet);
      AdjustManager::Send(A::_2_click_play_magnet_video_act);
      AddBuffTimer(kBuffSeconds);
      break;
    case V::BUFF_Life:
      UploadTool::Upload(UploadType::video_success, EventType::buff_life);
      AdjustManager::Send(A::_2_click_play_life_video_act);
      AddBuffTimer(kLifeBuff);
      break;
    case V::BUFF_HitBack:
      AddBuffTimer(kHitBackBuff);
      break;
    default:
      // Returns instead of breaking, so a button with an unknown purpose stays visible.
      return;
  }
  if (UIAnim) UIAnim->StopWiggle();
  gameObject()->SetActive(false);
}

// The time adds up while the factor does not: two grants of 180 make a timer of 360, but
// doubleBuff stays at 2. For the magnet, MagnetBuff listeners are told before this item's own
// state changes.
void BuffItem::AddBuffTimer(float t) {
  if (mtype == static_cast<int>(V::BUFF_Magnet))
    if (BuffManager* manager = BuffManager::instance) manager->MagnetBuff.Invoke(true);
  timer += t;
  doubleBuff = 2;
  if (icon) icon->enabled(false);
  ShowTimer();
}

// Leaves `timer` alone, so the total compared with kReportCap spans several buffs: after 17 grants
// of 180 it is 3060, and presses are no longer reported.
void BuffItem::Clean() {
  if (button_video) button_video->interactable(true);
  doubleBuff = 1;
  if (icon) icon->enabled(true);
  ShowTimer();
}

void BuffItem::ShowTimer() {
  if (!timeText) return;
  timeText->gameObject()->SetActive(running());
  if (!running()) return;
  // Whole seconds are rounded down and smaller totals become a percentage: 180 shows "180s" and
  // 0.5 shows "50%".
  const float shown = timer >= 1.0f ? std::floor(timer) : timer;
  timeText->text(timer >= 1.0f ? std::to_string(static_cast<int>(shown)) + "s"
                               : std::to_string(static_cast<int>(std::lround(timer * 100))) + "%");
}

}  // namespace swarm
