#pragma once

#include <string>

namespace swarm {

// The events of the app's native analytics class (UploadTool::UploadNivoEvent). The names are
// the game's own.
enum class NivoEventType : int {
  登陆 = 0,                                                     // login
  登出 = 1,                                                     // logout
  关卡模块_挑战成功 = 2,                                        // level won
  关卡模式_挑战失败 = 3,                                        // level lost
  关卡模式_退出关卡 = 4,                                        // level quit
  商店模块_访问商店 = 5,                                        // shop visited
  商店模块_免费钻石 = 6,                                        // free gems
  商店模块_购买钻石 = 7,                                        // gems bought
  属性升级_打开界面 = 8,                                        // upgrade screen opened
  属性升级_升级属性 = 9,                                        // attribute upgraded
  广告模块_展示按钮 = 10,                                       // ad button shown
  广告模块_点击按钮 = 11,                                       // ad button clicked
  广告模块_开始播放 = 12,                                       // ad started
  广告模块_停止播放 = 13,                                       // ad ended
  广告模块_点击广告 = 14,                                       // ad tapped
  广告模块_广告总数 = 15,                                       // ad totals
  资源模块_资源变化 = 16,                                       // resource change
  新手引导_进入引导关卡 = 17,                                   // tutorial level entered
  新手引导_完成引导关卡 = 18,                                   // tutorial level done
  新手引导_弹出升级技能选择 = 19,                               // skill choice shown
  新手引导_点击升级技能选择_技能卡片和lv1公用一个点位 = 20,     // skill chosen
  新手引导_点击技能我全都要 = 21,                               // take-all chosen
  新手引导_弹出宝箱_地上 = 22,                                  // box dropped
  新手引导_点击宝箱选择LV2技能 = 23,                            // box level-2 skill
  新手引导_点击宝箱选择LV1技能_技能卡片和lv1公用一个点位 = 24,  // box level-1 skill
  新手引导_弹出主界面人物升级属性 = 25,                         // hero upgrade shown
  新手引导_完成主界面人物升级属性 = 26,                         // hero upgrade done
  新手引导_点击吸铁石道具并成功播放广告 = 27,                   // magnet ad watched
  新手引导_点击双倍金币并成功播放广告 = 28,                     // double-coin ad watched
  新手引导_点击侧边宝箱并成功播放广告 = 29,                     // side-box ad watched
  新手引导_点击复活冰成功播放广告 = 30,                         // revive ad watched
  新手引导_失败退出引导关 = 31,                                 // tutorial level failed
  付费事件 = 32,                                                // payment
  游戏总次数 = 33,                                              // games played
  首次登录时间 = 34,                                            // first login
  最后登录时间 = 35,                                            // last login
};

inline constexpr int kNivoEventTypeCount = 36;

// The member name; a value that is no member gives its number.
std::string NivoEventName(NivoEventType e);

}  // namespace swarm
