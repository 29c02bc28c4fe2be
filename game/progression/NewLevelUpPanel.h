#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/BasePanel.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {

class Button;
class GameObject;
class SkillItem;
class Text;
struct SkillMsg2;

// The level-up skill choice (UIPanelType::NewLevelUpPanel): three skill cards; the player takes
// one for free, or watches a rewarded video to take all three or to draw three new cards.
// Level-ups that pile up while it is open are worked off one offer after the other before it
// closes (each OnEnter consumes one of the run controller's needToUpdateLevel).
//
// Rewarded videos go through the ad wrapper with the panel's two purposes; the panel acts on the
// completions that carry one of them, whoever asked. When no video is ready nothing is shown and
// the panel keeps waiting for another choice.
class NewLevelUpPanel : public BasePanel {
 public:
  // Purposes of the panel's rewarded videos.
  static constexpr int RELOAD_SKILL = static_cast<int>(VideoAdEnum::RELOAD_SKILL);
  static constexpr int TAKEALL_SKILL = static_cast<int>(VideoAdEnum::TAKEALL_SKILL);

  // Set with the scene. `buttons` is parallel to `items` (the click area of each card).
  std::vector<SkillItem*> items;
  std::vector<Button*> buttons;
  Button* button_All = nullptr;
  Button* button_ReLoad = nullptr;
  Text* text_Gem = nullptr;
  Handle<GameObject> skillPanel;
  Handle<GameObject> doublePanel;

  // The current offer: card i shows entry i.
  std::vector<SkillMsg2*> msg2s;
  // The card taken last.
  int TempSkill = 0;
  // A taken card unlocked a combined skill since the panel opened: closing then starts the
  // combine animation instead of the review prompt.
  bool showAnim = false;

  // Wires the buttons and subscribes to the ad wrapper's rewarded-video notifications and the gem
  // count (for the life of the panel).
  void Awake() override;
  void OnDestroy() override;
  ~NewLevelUpPanel() override;

  // Pushed by the panel stack, and called again to present the next pending level-up.
  void OnEnter() override;
  void OnExit() override;

  void OnItemClicked(int index);
  void OnAllClicked();
  void OnReLoadClicked();
  // Completion of a rewarded video with `purpose`: RELOAD_SKILL draws new cards (only while the
  // panel is shown; the pending level-ups are not touched), TAKEALL_SKILL grants all three.
  void RewardVideoComplete(int purpose);
  // Grants the three offered skills, then closes or presents the next offer.
  void ClickedAll();
  // A fresh offer from the skill catalogue into the cards.
  void RandomSkill();
  // Fills `card` with `record`: icon, name, level line and combine hints.
  void ShowItem(const SkillMsg2* record, SkillItem* card);
  void ChangeGem(int oldCount, int newCount);
  // Tutorial callbacks: take the first card; take all three.
  void GuideSkillEnd();
  void GuideAllEnd();

  // Display name of skill `id` in the current language; the level has no effect. IDs 100..115
  // come from the skill text table (the part before the first "&"; 115 the whole text),
  // 116..123 and 200 from the language table, anything else is "Coin".
  static std::string GetSkillMsg(int id, int level = 0);
  // The card's level line for skill `id` at the hero's level `level` (-1: not owned).
  static std::string LevelLine(int id, int level);
  // What taking skill `id` does, for the card: the second text of its row in the skill text
  // table with the amount the skill really grants put in for the "&", or for a combined skill
  // its two ingredients ("Thunder Strike + Lightning Coil"); empty where the tables say nothing.
  static std::string EffectLine(int id);

 private:
  // Closes the panel or, with level-ups still pending, presents the next offer.
  void Continue();
  void ClosePage();
  void RequestVideo(VideoAdEnum purpose);
  void SetCardsInteractable(bool value);
  void Unsubscribe();

  bool gemSubscribed_ = false;
  bool adsSubscribed_ = false;
};

}  // namespace swarm
