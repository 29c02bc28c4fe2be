#pragma once

#include "game/scene/GameSceneOptions.h"

namespace swarm {

class GameRoot;
class Scene;
struct SceneValues;

// Builds the game's one scene by code.
//
// The host (front end, sim, test harness) first configures the platform
// (Platform::Configure), chooses the preference store and calls ResetGameState when it starts a
// second game in the same process. Build then:
//   1. reads the scene values and the root's text assets (DataError naming the file when one
//      is missing or malformed; nothing has been created then);
//   2. registers every template under its resource path;
//   3. adds the frame hooks: the input queue, then the platform services, at the frame start;
//   4. creates, in one construction batch, the root "GameRoot" (after the ad manager, whose Awake
//      must come first), the object pool "ObjectPool", the main camera "Main Camera" (tag
//      "MainCamera"), the interface canvas "Canvas" (the event system is the scene's), the
//      tuning panel with its TestManager under the canvas, and the blob shadow "shadow"; when
//      the batch ends every Awake runs in creation order, the root's loading the tables (a
//      malformed table throws DataError out of Build), and no Start has run yet.
// The root's Start runs in the scene's first frame and opens the home panel.
class GameScene {
 public:
  static GameRoot* Build(Scene& scene, const GameSceneOptions& options = {});

  // Registers every template under its resource path (panels, ...). Build calls it.
  static void RegisterTemplates();

  // Reads the scene values file (DataError naming file, record and field).
  static SceneValues LoadValues(const GameSceneOptions& options);

  // Puts the game's static state back as a new process has it: the tables, the preference
  // façade's and the language table's statics, the panel stack, the registered resources, the
  // screen. The store and the platform services are the host's and are left alone.
  static void ResetGameState();

  GameScene() = delete;
};

}  // namespace swarm
