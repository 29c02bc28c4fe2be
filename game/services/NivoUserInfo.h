#pragma once

namespace swarm {

// The user properties of the native analytics class by their Chinese names. No operation takes
// it: the bridge sends the properties under English keys (UploadTool's app-end snapshot).
enum class NivoUserInfo : int {
  渠道 = 0,
  campaign = 1,
  adjust的adid = 2,
  首次登录时间 = 3,
  最后登录时间 = 4,
  首次充值时间 = 5,
  最后充值时间 = 6,
  每日累积游戏时长 = 7,
  当前金币数 = 8,
  当前钻石数 = 9,
  当前等级数 = 10,
  当前关卡数 = 11,
  当前历史最高关卡 = 12,
  累计消耗金币数 = 13,
  累计消耗钻石数 = 14,
  累计视频广告观看次数 = 15,
  累计使用吸铁石次数 = 16,
  累计使用金币翻倍次数 = 17,
  累计观看视频获取宝箱数 = 18,
  累计使用道具次数 = 19,
  累计选择双倍攻击次数 = 20,
  累计付费金额 = 21,
  total_pay_times = 22,
  当前主线关卡 = 23,
};

}  // namespace swarm
