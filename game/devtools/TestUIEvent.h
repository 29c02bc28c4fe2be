#pragma once

#include <string>

#include "engine/core/Component.h"

namespace swarm {

class Slider;
class Text;
class Toggle;

// One row of the tuning panel: a slider or an on/off switch, chosen by its type, that writes a
// field of the TestManager record and fires its notification.
class TestUIEvent : public Component {
 public:
  // Row types.
  enum class EventType : int {
    怪物数量 = 0,      // monster count (slider)
    怪物间距 = 1,      // monster spacing (slider)
    怪物血量 = 2,      // monster hit points (slider)
    怪物速度 = 3,      // monster speed (slider)
    掉落宝箱 = 4,      // drop boxes (switch)
    隐藏图标 = 5,      // hide icons (switch)
    角色速度 = 6,      // player speed (slider)
    无敌 = 7,          // invincible (switch)
    怪物攻击距离 = 8,  // monster attack distance (slider)
    角色伤害 = 9,      // player damage (slider)
    击退 = 10,         // knock-back (switch)
    空气墙 = 11,       // air wall (slider)
    显示伤害 = 12,     // show damage numbers (switch)
    掉落经验 = 13,     // drop experience (switch)
  };

  int mtype = 0;  // an EventType value
  // The row's control; taken from the row's own object when not set.
  Slider* slider = nullptr;
  Toggle* switchButton = nullptr;
  // Slider rows: the text of the row's first child.
  Text* label = nullptr;

  // A slider row sets its slider to the initial value, takes its label, writes the initial
  // label and then listens to the slider; a switch row sets its switch without firing it and
  // then listens to it. A type outside 0..13 does nothing.
  void Awake() override;

  // Slider moved to `f`: fires the type's notification, then writes the field and the label
  // (labels with two decimals).
  void OnSliderChanged(float f);
  // Switch turned on or off: writes the type's field and/or fires its notification.
  void OnSwitchChanged(bool on);

  static bool IsValidType(int type) { return type >= 0 && type <= 13; }
  static bool IsSlider(int type);
  // The member name as written ("怪物数量"); empty for a value that is no member.
  static std::string TypeName(int type);
  // Initial control value of a slider row, its initial label, and a switch row's initial state.
  static float InitialValue(int type);
  static std::string InitialLabel(int type);
  static bool InitialSwitch(int type);
};

}  // namespace swarm
