#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

namespace swarm {

class GameObject;
class Image;
class Text;
class Transform;

// The battle screen's strip of notices that float up when the player gains a skill, coins or a
// buff, plus the notice shown when a rewarded video is not available. Reached through
// `instance`; callers check it for null.
//
// Each queue is worked off by a routine of its own, one notice after the other: a notice rises
// 160 units over 1 s of game time while it blends from the A colours to the B colours. Queued
// notices wait while the game is paused. Both queue operations do nothing while the tuning
// switch ShowUI is off.
class SkillMsgUI : public Component {
 public:
  static SkillMsgUI* instance;

  static constexpr int kSpriteCount = 27;
  static constexpr float kRise = 160.0f;

  // Set with the scene.
  Transform* item_trans = nullptr;
  Image* item = nullptr;
  Text* item_text = nullptr;
  Transform* icons_trans = nullptr;  // taken from `icons` at creation when unset
  Image* icons = nullptr;
  Text* icon_text = nullptr;
  Color itemA = Color::white();
  Color itemB = Color::clear();
  Color textA = Color::white();
  Color textB = Color::clear();
  Handle<GameObject> videofail;

  // Queues: text notices; icon notices as parallel sprite indices and captions.
  std::vector<std::string> msgs;
  std::vector<int> msgInt;
  std::vector<std::string> iconMsgs;
  // Icon sprites: 0..21 the skills 100..121, then Coin, WechatIMG334, double coins, Fly cutter,
  // reLife.
  std::array<std::string, kSpriteCount> sprites;
  bool videoIng = false;

  // Publishes the instance, builds `sprites` and hides the video notice.
  void Awake() override;
  // (Re)starts both notice routines: deactivating the battle screen stops them.
  void OnEnable() override;
  void OnDestroy() override;
  ~SkillMsgUI() override;

  void ShowSkill(const std::string& msg);
  // Logs "技能信息==》" with the sprite index. An ID without a sprite is logged and dropped.
  void ShowSkillIcon(int skillID, const std::string& msg);
  // The video-not-available notice, on real time: grows in 0.1 s, stays 0.7 s, shrinks in
  // 0.1 s. Ignored while it is showing.
  void VideoFail();

  // The sprite index of a skill ID: 123 -> 26, 122 -> 25, 200..202 -> 22..24, others ID - 100.
  static int SpriteIndex(int skillID);

 private:
  Routine ShowMsg();
  Routine ShowIconMsg();
  Routine ShowVideoFail();
  void Forget();
};

}  // namespace swarm
