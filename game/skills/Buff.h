#pragma once

namespace swarm {

// What a stat buff changes (the catalogue record's `buff`; carried, not acted on in a run).
enum class Buff {
  攻击力 = 0,
  血量上线 = 1,
  血量恢复 = 2,
  攻击速度 = 3,
  移动速度 = 4,
  暴击率 = 5,
  无敌 = 6,
  基础伤害 = 7,
  冷却时间 = 8,
  持续时间 = 9,
  弹道数量 = 10,
  伤害范围 = 11,
  伤害次数 = 12,
  狂暴 = 13,
  金币 = 14,
};

}  // namespace swarm
