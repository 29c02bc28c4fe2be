#pragma once

#include <memory>
#include <string>
#include <vector>

namespace swarm {

class Scene;

// The front ends' scene, current, on a fresh clock: the frame loop applies the input queue
// first, then advances the platform services by `realFrameSeconds` (the front end's last real
// frame time, read every frame), before any update. Shared by the desktop and the web front end.
std::unique_ptr<Scene> MakeFrontEndScene(const float& realFrameSeconds);

// The one place that decides what the front end shows: builds the start scene into `scene`
// (current, empty) for the given level (-1: the home screen). With `levelUp` the hero of that
// run gains one level as soon as play runs; `show` (see DesktopOptions) brings the run to one
// of its screens instead.
void BuildStartScene(Scene& scene, int level, bool levelUp = false, const std::string& show = "");

// Plays scripted touches once start-up has shown the home screen, one every half second: a
// scene path is tapped (a press, then its release in the next frame), "swipe:DX,DY" drags a
// finger from the screen's centre by that many pixels. A path that leads nowhere is reported
// and skipped.
void AddScriptedTaps(Scene& scene, const std::vector<std::string>& paths);

// Plays a run on by itself: every level-up takes its first card, the battle screen's
// tap-to-continue and the combine notice's button are pressed, and the hero's life is kept
// full, so a picture minutes into a run shows the battle a player would see then.
void AddAutoPlay(Scene& scene);

// Makes what start-up would seed from the wall clock (the skill offers' shuffles) follow a
// fixed sequence instead, so checks and screenshots see the same run every time.
void MakeRunsRepeatable();

// The fixed busy scene of --bench-render (BenchScene.cpp).
void BuildBenchScene(Scene& scene);

}  // namespace swarm
