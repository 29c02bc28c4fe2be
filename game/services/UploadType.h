#pragma once

namespace swarm {

// What a per-video, per-skill or per-level analytics report is about (UploadTool::Upload and
// its siblings).
enum class UploadType : int {
  video_start = 0,
  video_success = 1,
  skill_item_show = 2,
  skill_item_choose = 3,
  gq_join = 4,
  gq_death = 5,
  gq_success = 6,
  skill_group_show = 7,
  skill_group_choose = 8,
  skill_item_double = 9,
};

}  // namespace swarm
