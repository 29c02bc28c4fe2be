/*
 * Turns an event number into its Chinese name, as UploadTool's log needs it, by using the number
 * as an index into a table.
 */
#include "game/services/NivoEventType.h"

namespace swarm {
namespace {

// Row i must name the member with value i, so the order is that of the enumeration. The declared
// size rejects extra rows but not a missing one, which would leave a null pointer at the end.
constexpr const char* kNames[kNivoEventTypeCount] = {
    "登陆",
    "登出",
    "关卡模块_挑战成功",
    "关卡模式_挑战失败",
    "关卡模式_退出关卡",
    "商店模块_访问商店",
    "商店模块_免费钻石",
    "商店模块_购买钻石",
    "属性升级_打开界面",
    "属性升级_升级属性",
    "广告模块_展示按钮",
    "广告模块_点击按钮",
    "广告模块_开始播放",
    "广告模块_停止播放",
    "广告模块_点击广告",
    "广告模块_广告总数",
    "资源模块_资源变化",
    "新手引导_进入引导关卡",
    "新手引导_完成引导关卡",
    "新手引导_弹出升级技能选择",
    "新手引导_点击升级技能选择_技能卡片和lv1公用一个点位",
    "新手引导_点击技能我全都要",
    "新手引导_弹出宝箱_地上",
    "新手引导_点击宝箱选择LV2技能",
    "新手引导_点击宝箱选择LV1技能_技能卡片和lv1公用一个点位",
    "新手引导_弹出主界面人物升级属性",
    "新手引导_完成主界面人物升级属性",
    "新手引导_点击吸铁石道具并成功播放广告",
    "新手引导_点击双倍金币并成功播放广告",
    "新手引导_点击侧边宝箱并成功播放广告",
    "新手引导_点击复活冰成功播放广告",
    "新手引导_失败退出引导关",
    "付费事件",
    "游戏总次数",
    "首次登录时间",
    "最后登录时间",
};

}  // namespace

std::string NivoEventName(NivoEventType e) {
  const int i = static_cast<int>(e);
  if (i < 0 || i >= kNivoEventTypeCount) return std::to_string(i);
  return kNames[i];
}

}  // namespace swarm
