#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class GameObject;

// The arena's ground and the level opening.
//
// The arena has no edge: in endless mode (`forever`) the manager, with every ground tile under
// it, jumps in steps of 100 units to follow the player once the player is more than 30 units
// from tile 0. The target cell is trunc(x / 100) across and trunc(z / 100) deep, plus one when
// z > 0 (both truncated toward zero), so a player at (150, 0, 150) puts the ground at
// (100, 0, 200) and one at (-150, 0, -150) at (-100, 0, -100). Nothing moves while a level is
// loading.
class MapManager : public Component {
 public:
  static MapManager* instance;

  // Set with the scene.
  bool forever = true;
  Handle<GameObject> player;
  std::vector<Handle<GameObject>> grounds;  // children of the manager; entry 0 is the reference
  Handle<GameObject> idle;
  Handle<GameObject> curry;  // the tile monsters are placed around and the player is moved to

  // Run time.
  bool loading = false;
  float distance = 0.0f;
  int x_0 = 0;
  int z_0 = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  ~MapManager() override;

  // Opens the level of a starting run: `loading` until the next frame, which pops the top
  // panel (the home panel) and enables the player's character controller again.
  void LoadLevel();
  // The run went home: the player back at the start, (0, 0, 2.4).
  void ResetMap();

 private:
  Routine Load();
};

}  // namespace swarm
