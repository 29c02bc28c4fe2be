/*
 * Drives the home screen from the page's widgets and the values held in SetInfo. Awake subscribes
 * to level, coin and gem changes and to rewarded-video results, and wires the buttons; OnEnter
 * then redraws the texts, the level list and the hero on each visit. Changes that arrive in
 * between come back through the same small text writers. The level box runs as a chain: OpenBox,
 * its tween, AnimEnd, then one of two claims, which both pay through PayBox. Subscriptions are
 * keyed by this object, so Unsubscribe has to run before it goes away.
 */
#include "game/scene/HomePanel.h"

#include <string>

#include "engine/anim/Camera.h"
#include "engine/anim/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/devtools/TestManager.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/home/CoinRecord.h"
#include "game/home/GuideTool.h"
#include "game/home/ShopManager.h"
#include "game/persist/LanguageKey.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/progression/BuffManager.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/UploadTool.h"

namespace swarm {
namespace {

constexpr int kBoxCoins = 10000;
// Scroll distance that UpdateListmPoint divides among the gaps between entries. It is an int, so
// the division there drops the remainder.
constexpr int kListLength = 5200;
constexpr float kHeroHeight = 0.325f;  // of the screen, from the bottom

// Widgets are optional here: a field that was not filled in is passed over, so callers need no
// null checks of their own.
void SetText(Text* text, const std::string& value) {
  if (text != nullptr) text->text(value);
}

void Show(const Handle<GameObject>& go, bool show) {
  if (GameObject* g = go.get()) g->SetActive(show);
}

// A button that clicks with the interface sound and calls `action` on the panel while it lives.
template <class F>
void Wire(Button* button, HomePanel* panel, F action) {
  // The listener holds a handle rather than the raw pointer, so a click that arrives after the
  // panel is gone still plays its sound but calls nothing. A null button is skipped and is not
  // wired later, so the fields must be set before Awake.
  if (button == nullptr) return;
  Handle<HomePanel> self(panel);
  button->onClick.Add([self, action] {
    if (SoundManager::_instance) SoundManager::_instance->ClickButton();
    if (HomePanel* p = self.get()) (p->*action)();
  });
}

}  // namespace

void HomePanel::Awake() {
  BasePanel::Awake();
  playerTrans = playerImg;
  // The second argument names this panel as the owner of the listener, which is the key
  // RemoveOwner uses in Unsubscribe. A new subscription added here needs its counterpart there, or
  // the lambda would keep a dangling `this`.
  SetInfo::OnPlayerLevelChanged.Add([this] { ChangePayerLevel(); }, this);
  SetInfo::OnCoinChanged.Add([this](int o, int n) { OnCoinChanged(o, n); }, this);
  SetInfo::OnGemChanged.Add([this](int o, int n) { OnGemChanged(o, n); }, this);
  subscribed_ = true;
  if (ShopManager* shop = ShopManager::instance)
    shop->onAdRemoved.Add([this] { OnRemoveAd(); }, this);
  Wire(button_Start, this, &HomePanel::OnStartClicked);
  Wire(testskill, this, &HomePanel::OpenTestPanel);
  Wire(button_Clam_Coin, this, &HomePanel::OnClamCoin);
  Wire(button_Double_Coin, this, &HomePanel::OnClamDoubleCoin);
  Wire(button_OpenShop, this, &HomePanel::OpenShop);
  Wire(button_RemoveAd, this, &HomePanel::OnRemoveADClicked);
  ShowCurrencies();
  Layout();
  SetText(SkillTitle, LanguageManager::GetTextByKey(LanguageKey::主页_13));
  if (AdManager* ads = AdManager::_instance) ads->SubscribeRewarded(this);
}

void HomePanel::OnDestroy() {
  Unsubscribe();
}

HomePanel::~HomePanel() {
  Unsubscribe();
}

// Called from both OnDestroy and the destructor, whichever comes first; the flag turns the second
// call into a no-op. It also covers a panel whose Awake never ran and so has nothing to remove.
void HomePanel::Unsubscribe() {
  if (!subscribed_) return;
  // The store's and the ad wrapper's notifications outlive the screen.
  SetInfo::OnPlayerLevelChanged.RemoveOwner(this);
  SetInfo::OnCoinChanged.RemoveOwner(this);
  SetInfo::OnGemChanged.RemoveOwner(this);
  if (AdManager* ads = AdManager::_instance) ads->UnsubscribeRewarded(this);
  if (ShopManager* shop = ShopManager::instance) shop->onAdRemoved.RemoveOwner(this);
  subscribed_ = false;
}

// Gives the list the parent's height less the bottom bar: with a parent 1280 high and a bar of
// 150, the view is 720 by 1130. HomeTemplates gives the scroll object a top pivot, so placing it
// at y = 640, half the parent's height, puts its upper edge at the top of a centred parent.
// Without a parent rect or a scroll view the layout stays as built.
void HomePanel::Layout() {
  const RectTransform* parent = RectTransform::Of(transform()->parent());
  if (parent == nullptr || scroll == nullptr) return;
  const float h = parent->rect().height;
  const float bar = bottom != nullptr ? bottom->rect().height : 0.0f;
  RectTransform* view = RectTransform::Of(scroll->gameObject());
  view->sizeDelta(Vector2(720.0f, h - bar));
  view->transform()->localPosition(Vector3(0.0f, h / 2.0f, 0.0f));
}

void HomePanel::ShowCurrencies() {
  SetText(text_Coin, std::to_string(SetInfo::Coin_Count()));
  SetText(text_Gem, std::to_string(SetInfo::Gem_Count()));
}

// Stored levels count from 0 while the label counts from 1, so PlayerLevel 0 reads "Lv.1". The
// highlighted number comes from HeroLevel, a separate value: it starts at 7 and gains 0.5 per
// level, so HeroLevel 3 shows 8.5.
void HomePanel::ShowHeroLine() {
  SetText(playerLevel, "Lv." + std::to_string(SetInfo::PlayerLevel() + 1));
  const float reach = static_cast<float>(SetInfo::HeroLevel()) * 0.5f + 7.0f;
  SetText(SkillText, LanguageManager::GetTextByKey(LanguageKey::主页_14) +
                         "<size=26><b><color=#0EFDFF>" + NumberText::Float(reach) +
                         "</color></b></size>" +
                         LanguageManager::GetTextByKey(LanguageKey::主页_15));
}

void HomePanel::OnEnter() {
  BasePanel::OnEnter();
  ShowCurrencies();
  SetText(level, LanguageManager::GetTextByKey(LanguageKey::游戏界面_0) + " " +
                     std::to_string(SetInfo::Game_Level() + 1));
  if (BuffManager* buffs = BuffManager::instance) buffs->Show();
  UpdateListmPoint();
  ShowHeroLine();
  if (playerImg != nullptr) {
    // The hero is placed in screen pixels, not in layout units: on a 720 by 1280 screen the point
    // is (360, 416).
    RectTransformUtility::SetScreenPosition(
        playerImg, Vector2(static_cast<float>(Screen::width()) * 0.5f,
                           static_cast<float>(Screen::height()) * kHeroHeight));
    // MovePlayer ends with the picture at scale 0.35, so each entry has to put it back to full
    // size.
    playerImg->transform()->localScale(Vector3::one());
  }
  Show(boxPanel, false);
  if (heroCamera != nullptr) heroCamera->enabled(true);
  const AdManager* ads = AdManager::_instance;
  // The display event for the double-coin video is reported only when an ad is ready at the moment
  // of entry.
  if (ads != nullptr && ads->IsRewardedAdReady())
    UploadTool::UploadNivoADEvent(VideoAdEnum::COIN_10000, NivoEventType::广告模块_展示按钮,
                                  "0," + VideoAdName(VideoAdEnum::COIN_10000));
}

void HomePanel::OnExit() {
  BasePanel::OnExit();
  if (heroCamera != nullptr) heroCamera->enabled(false);
  if (BuffManager* buffs = BuffManager::instance) buffs->Hide();
}

void HomePanel::OnPause() {
  BasePanel::OnPause();
}

void HomePanel::OnResume() {
  BasePanel::OnResume();
}

void HomePanel::UpdateListmPoint() {
  if (content != nullptr) {
    const int n = content->transform()->childCount();
    const int g = SetInfo::Game_Level();
    // A single entry would divide by zero, so the step is 0 then. With 20 entries the step is 5200
    // / 19 = 273, and for Game_Level 5 the content moves to y = 273 * 12 = 3276. A higher level
    // lies nearer the top of the list, so it gives a smaller offset.
    const int step = n > 1 ? kListLength / (n - 1) : 0;
    content->anchoredPosition(Vector2(0.0f, static_cast<float>(step * (n - g - 3))));
  }
  if (GuideTool* guide = GuideTool::_instance) {
    Handle<HomePanel> self(this);
    // The guide may call back long after this method has returned, so it gets a handle and not
    // `this`.
    guide->ShowGuide(0, guidPoint, [self] {
      if (HomePanel* p = self.get()) p->CallBack();
    });
  }
}

void HomePanel::CallBack() {
  // An empty list has no last child; without this check GetChild would be asked for index -1.
  if (content == nullptr || content->transform()->childCount() == 0) return;
  Transform* content_t = content->transform();
  ExecuteEvents::SendPointerClick(content_t->GetChild(content_t->childCount() - 1)->gameObject());
}

void HomePanel::OnStartClicked() {
  // The page leaves the panel stack before the listeners run, so whatever they start no longer
  // finds it there.
  UIManager::Instance().PopPanel();
  startClicked.Invoke();
}

void HomePanel::OpenShop() {
  UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
  AdjustManager::Send(AdJustEventEnum::_2_click_diamond_act);
}

void HomePanel::OpenBox() {
  Show(boxPanel, true);
  if (GameObject* pop = boxPanel.get()) pop->transform()->SetAsLastSibling();
  // Scale 0 keeps the claims out of sight while the chest opens; AnimEnd is what brings them back.
  if (button_Clam_Coin != nullptr) button_Clam_Coin->transform()->localScale(Vector3::zero());
  if (button_Double_Coin != nullptr) button_Double_Coin->transform()->localScale(Vector3::zero());
  if (boxAnim == nullptr) {
    // With no chest to animate there is no completion callback, so AnimEnd is called directly;
    // otherwise the claims would stay at scale 0 and the pop-up could not be closed by them.
    AnimEnd();
    return;
  }
  // The chest springs open in real time, then the claims come.
  Handle<HomePanel> self(this);
  Tween::Kill(boxAnim);
  boxAnim->localScale(Vector3(0.3f, 0.3f, 0.3f));
  DOScale(boxAnim, 1.0f, 0.4f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete([self] {
    if (HomePanel* p = self.get()) p->AnimEnd();
  });
}

void HomePanel::AnimEnd() {
  for (Button* b : {button_Clam_Coin, button_Double_Coin})
    if (b != nullptr) DOScale(b->transform(), 1.0f, 0.3f).SetUpdate(true);
}

void HomePanel::OnClamCoin() {
  Show(boxPanel, false);
  PayBox(kBoxCoins);
  AdjustManager::Send(AdJustEventEnum::_2_click_clearance_treasure_ads_click);
}

// Both claims end here. The record is built from the total read before the change, so its two
// balances match the amount: 500 coins and a doubled claim give 500, then 20500. The setter comes
// last, because reading the total after it would shift both figures.
void HomePanel::PayBox(int amount) {
  const int before = SetInfo::Coin_Count();
  UploadTool::UploadNivoEvent(NivoEventType::资源模块_资源变化,
                              CoinRecord("获取", amount, before, before + amount, "关卡宝箱"));
  SetInfo::Coin_Count(before + amount);
}

void HomePanel::OnClamDoubleCoin() {
  // The pop-up stays open: without a completed video the plain claim is still there.
  if (AdManager* ads = AdManager::_instance) ads->ShowRewardVideo(VideoAdEnum::COIN_10000);
  UploadTool::UploadNivoADEvent(VideoAdEnum::COIN_10000, NivoEventType::广告模块_点击按钮,
                                "0," + VideoAdName(VideoAdEnum::COIN_10000));
  AdjustManager::Send(AdJustEventEnum::_2_click_clearance_doubletreasure_ads_click);
}

void HomePanel::RewardVideoComplete(int purpose) {
  // Results for other videos reach this handler too, so the purpose is compared first. The doubled
  // amount is paid only while the page is active in the hierarchy.
  if (purpose != static_cast<int>(VideoAdEnum::COIN_10000) || !gameObject()->activeInHierarchy())
    return;
  // The doubled claim instead of the plain one, not on top of it.
  PayBox(2 * kBoxCoins);
  Show(boxPanel, false);
  AdjustManager::Send(AdJustEventEnum::_2_play_clearance_doubletreasure_ads_click);
}

void HomePanel::RewardVideoFail(int /*purpose*/) {}

void HomePanel::RewardVideoFailedDisplayed(int /*purpose*/) {}

void HomePanel::RewardVideoDiaplayed(int /*purpose*/) {}

// A change that comes while the page is inactive is not drawn; ShowCurrencies writes the current
// total on the next entry.
void HomePanel::OnCoinChanged(int /*old*/, int curry) {
  if (gameObject()->activeInHierarchy()) SetText(text_Coin, std::to_string(curry));
}

void HomePanel::OnGemChanged(int /*old*/, int curry) {
  SetText(text_Gem, std::to_string(curry));
}

void HomePanel::ChangePayerLevel() {
  // The pulse is applied to the title's parent, the skill card in HomeTemplates, so the title must
  // remain a direct child of the card. It takes 0.7 s in all: up to 1.1 in 0.2 s, back to 1 in 0.5
  // s.
  if (SkillTitle != nullptr && SkillTitle->transform()->parent() != nullptr) {
    Transform* card = SkillTitle->transform()->parent();
    Tween::Kill(card);
    Tween::Sequence().Append(DOScale(card, 1.1f, 0.2f)).Append(DOScale(card, 1.0f, 0.5f));
  }
  SetText(SkillTitle, LanguageManager::GetTextByKey(LanguageKey::主页_13));
  ShowHeroLine();
}

void HomePanel::OpenTestPanel() {
  if (TestManager::instance)
    TestManager::instance->ShowPanel();
  else
    MLog::Log("HomePanel: the scene has no tuning panel");
}

void HomePanel::MovePlayer(RectTransform* y) {
  if (playerImg == nullptr || y == nullptr) return;
  // The starting size is read before the tweens are made. Growing to that same size is what makes
  // the 0.5 s hold, and its x is reused so that only the height changes.
  const Vector2 size = playerImg->sizeDelta();
  Tween::Kill(playerImg);
  Tween::Sequence()
      .Append(DOSizeDelta(playerImg, size, 0.5f))
      .Append(DOSizeDelta(playerImg, Vector2(size.x, y->sizeDelta().y), 0.5f));
  // A second sequence runs beside the first: the height is done after 1 s, the shrinking starts
  // then and ends at 1.5 s.
  Tween::Sequence().Append(DOScale(playerImg, 1.0f, 1.0f)).Append(DOScale(playerImg, 0.35f, 0.5f));
}

void HomePanel::OnRemoveADClicked() {
  Handle<HomePanel> self(this);
  if (ShopManager* shop = ShopManager::instance)
    shop->Buy(0, [self] {
      if (HomePanel* p = self.get()) p->BuySuccessful();
    });
}

void HomePanel::BuySuccessful() {}

void HomePanel::OnRemoveAd() {}

}  // namespace swarm
