/*
 * Turns the tuning panel's controls into changes of the static TestManager settings. Awake picks
 * slider or switch from the kRows table by `mtype`, puts the control at its initial state without
 * firing it, and only then subscribes. From there each movement goes through OnSliderChanged or
 * OnSwitchChanged, which choose the setting by the same number. The initial values are not sent to
 * TestManager, so a setting keeps its own value until its control moves.
 */
#include "game/devtools/TestUIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/devtools/TestManager.h"

namespace swarm {
namespace {
using T = TestUIEvent::EventType;

struct RowInfo {
  const char* name;
  bool slider;
  float value;  // slider value, or 1 / 0 for a switch
  // Shown only until the first movement; the handler then writes its own form, so "0.5" becomes
  // "0.50".
  const char* label;
};

// Indexed by EventType value.
constexpr RowInfo kRows[] = {
    {"怪物数量", true, 0.0f, "+0"},    {"怪物间距", true, 0.5f, "0.5"},
    {"怪物血量", true, 1.0f, "x1"},    {"怪物速度", true, 0.0f, "+0"},
    {"掉落宝箱", false, 1.0f, ""},     {"隐藏图标", false, 1.0f, ""},
    {"角色速度", true, 0.0f, "+0"},    {"无敌", false, 0.0f, ""},
    {"怪物攻击距离", true, 1.0f, "1"}, {"角色伤害", true, 1.0f, "1"},
    {"击退", false, 0.0f, ""},         {"空气墙", true, 0.0f, "0"},
    {"显示伤害", false, 1.0f, ""},     {"掉落经验", false, 1.0f, ""},
};

std::string F2(float f) {
  return NumberText::Fixed(f, 2);
}
}  // namespace

bool TestUIEvent::IsSlider(int type) {
  return IsValidType(type) && kRows[type].slider;
}

std::string TestUIEvent::TypeName(int type) {
  return IsValidType(type) ? kRows[type].name : "";
}

float TestUIEvent::InitialValue(int type) {
  return IsValidType(type) ? kRows[type].value : 0.0f;
}

std::string TestUIEvent::InitialLabel(int type) {
  return IsValidType(type) ? kRows[type].label : "";
}

// False for slider rows and unknown types too. For a switch the table's 1 means on, so 掉落宝箱 (4)
// starts on and 无敌 (7) off.
bool TestUIEvent::InitialSwitch(int type) {
  return IsValidType(type) && !kRows[type].slider && kRows[type].value > 0.0f;
}

void TestUIEvent::Awake() {
  if (!IsValidType(mtype)) return;
  // The listeners hold a handle instead of `this`, so a control that outlives its row calls
  // nothing.
  Handle<TestUIEvent> self(this);
  if (IsSlider(mtype)) {
    if (!slider) slider = GetComponent<Slider>();
    if (!slider) return;
    slider->SetValueWithoutNotify(InitialValue(mtype));
    if (!label && transform()->childCount() > 0)
      label = transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    if (label) label->text(InitialLabel(mtype));
    slider->onValueChanged.Add([self](float f) {
      if (TestUIEvent* row = self.get()) row->OnSliderChanged(f);
    });
  } else {
    if (!switchButton) switchButton = GetComponent<Toggle>();
    if (!switchButton) return;
    switchButton->SetIsOnWithoutNotify(InitialSwitch(mtype));
    switchButton->onValueChanged.Add([self](bool on) {
      if (TestUIEvent* row = self.get()) row->OnSwitchChanged(on);
    });
  }
}

// Where a type has both, the notification fires before the field is written: a listener that reads
// the TestManager field still sees the old value and has to use its argument. 角色伤害 has no
// notification and 空气墙 no field.
void TestUIEvent::OnSliderChanged(float f) {
  std::string text;
  switch (static_cast<T>(mtype)) {
    case T::怪物数量: {
      // The cast drops the fraction: 12.7 is sent, stored and shown as 12.
      const int n = static_cast<int>(f);
      TestManager::EnemyCount_Event.Invoke(n);
      text = "+" + std::to_string(n);
      TestManager::EnemyCount = n;
      break;
    }
    case T::怪物间距:
      TestManager::EnemyDistance_Event.Invoke(f);
      text = F2(f);
      TestManager::EnemyDistance = f;
      break;
    case T::怪物血量:
      TestManager::EnemyHP_Event.Invoke(f);
      text = "x" + F2(f);
      TestManager::EnemyHP = f;
      break;
    case T::怪物速度:
      TestManager::EnemySpeed_Event.Invoke(f);
      // A negative value brings its own sign and 0 gets none; 1.5 reads "+1.50".
      text = f > 0.0f ? "+" + F2(f) : F2(f);
      TestManager::EnemySpeed = f;
      break;
    case T::角色速度:
      TestManager::PlayerSpeed_Event.Invoke(f);
      TestManager::PlayerSpeed = f;
      text = "+" + F2(f);
      break;
    case T::怪物攻击距离:
      TestManager::EnemyAttackDistance_Event.Invoke(f);
      TestManager::EnemyAttackDistance = f;
      text = F2(f);
      break;
    case T::角色伤害:
      TestManager::playerAttack = f;
      text = F2(f);
      break;
    case T::空气墙:
      TestManager::PlayerWall_Event.Invoke(f);
      text = F2(f);
      break;
    default:
      return;
  }
  if (label) label->text(text);
}

// 无敌 writes its field before it fires, the reverse of the sliders, so its listeners can read the
// new value. 隐藏图标 only fires, and the other four only write.
void TestUIEvent::OnSwitchChanged(bool on) {
  switch (static_cast<T>(mtype)) {
    case T::掉落宝箱:
      TestManager::DropBox = on;
      break;
    case T::隐藏图标:
      TestManager::HideUI_Event.Invoke(on);
      break;
    case T::无敌:
      TestManager::wudi = on;
      TestManager::WUDI_Event.Invoke(on);
      break;
    case T::击退:
      TestManager::HitBack = on;
      break;
    case T::显示伤害:
      TestManager::ShowHurt = on;
      break;
    case T::掉落经验:
      TestManager::DropExp = on;
      break;
    default:
      break;
  }
}

}  // namespace swarm
