#pragma once

#include "engine/math/Color.h"

namespace swarm {

// The colours of Swarmblade's look, in one place.
//
// The style is flat-shaded low poly under one warm key light, on a sunny grass arena (its tile
// colours live with the arena's data; groundA/B here are the same greens for scenes without
// it) under a soft violet-blue fog and sky, so the far edge of the arena dissolves rather than
// ending. Everything that matters in play is told apart at a glance on a phone held at arm's
// length by value, hue and glow, never by fine detail:
//   - the hero is the brightest warm-white body with an azure trim, the only thing on screen in
//     that combination, so the thumb's owner is found instantly in a crowd;
//   - ordinary monsters are warm and mid-value: corals, tangerines, brick and wine reds,
//     raspberry, rose and warm plum (the monster looks' colours in the enemy data). Warm hues
//     sit opposite the green ground, so a swarm reads as one mass against it, and none is cyan
//     or gold, the colours of the pickups; each has pale eyes so its facing reads;
//   - bosses, and the elites made from the same looks, are the dark ones: deep violet, indigo,
//     midnight blue, crimson-black, under an ember-orange crown, so they stand out of a warm
//     crowd by value before their size registers; elites may add a gold rim glow;
//   - drops glow and never take a monster hue: experience is mint to cyan, coins and buffs
//     gold, skill drops violet;
//   - the hero's projectiles and blades are cyan-white and additive; hostile shots are a hot,
//     unlit orange-red, brighter than any monster.
// Values are display colours (the renderer does no sRGB conversion), 0..1.
struct Palette {
  // Environment
  static constexpr Color sky{0.36f, 0.42f, 0.60f, 1.0f};  // also the fog colour
  static constexpr Color letterbox{0.07f, 0.08f, 0.11f, 1.0f};
  static constexpr Color groundA{0.42f, 0.62f, 0.33f, 1.0f};
  static constexpr Color groundB{0.38f, 0.58f, 0.30f, 1.0f};
  static constexpr Color groundEdge{0.26f, 0.40f, 0.22f, 1.0f};
  static constexpr Color groundPath{0.60f, 0.57f, 0.42f, 1.0f};  // worn earth
  static constexpr Color treeLeaf{0.25f, 0.55f, 0.36f, 1.0f};
  static constexpr Color treeTrunk{0.45f, 0.32f, 0.24f, 1.0f};
  static constexpr Color rock{0.55f, 0.56f, 0.60f, 1.0f};
  static constexpr Color shadow{0.05f, 0.07f, 0.12f, 0.6f};

  // Lighting
  static constexpr Color keyLight{1.00f, 0.93f, 0.82f, 1.0f};
  static constexpr Color skyAmbient{0.42f, 0.46f, 0.62f, 1.0f};
  static constexpr Color groundAmbient{0.26f, 0.24f, 0.26f, 1.0f};

  // Actors
  static constexpr Color hero{0.96f, 0.93f, 0.86f, 1.0f};
  static constexpr Color heroTrim{0.22f, 0.62f, 1.00f, 1.0f};
  static constexpr Color skin{0.98f, 0.80f, 0.66f, 1.0f};
  static constexpr Color steel{0.86f, 0.90f, 0.96f, 1.0f};
  static constexpr Color leather{0.30f, 0.22f, 0.20f, 1.0f};
  static constexpr Color monster{0.88f, 0.38f, 0.32f, 1.0f};     // coral
  static constexpr Color monsterAlt{0.93f, 0.55f, 0.25f, 1.0f};  // tangerine
  static constexpr Color monsterEye{1.00f, 0.97f, 0.85f, 1.0f};
  static constexpr Color pupil{0.08f, 0.06f, 0.08f, 1.0f};
  static constexpr Color eliteRim{1.00f, 0.78f, 0.25f, 1.0f};
  static constexpr Color boss{0.38f, 0.20f, 0.55f, 1.0f};  // deep violet
  static constexpr Color bossGlow{1.00f, 0.45f, 0.12f, 1.0f};
  static constexpr Color horn{0.95f, 0.88f, 0.74f, 1.0f};

  // Drops and shots
  static constexpr Color exp{0.35f, 1.00f, 0.70f, 1.0f};
  static constexpr Color skillDrop{0.72f, 0.45f, 1.00f, 1.0f};
  static constexpr Color buffDrop{1.00f, 0.82f, 0.25f, 1.0f};
  static constexpr Color heroShot{0.55f, 0.95f, 1.00f, 1.0f};
  static constexpr Color enemyShot{1.00f, 0.52f, 0.20f, 1.0f};
  static constexpr Color ring{0.50f, 0.90f, 1.00f, 0.55f};
  static constexpr Color marker{1.00f, 0.35f, 0.30f, 1.0f};

  // Interface
  static constexpr Color uiInk{1.00f, 1.00f, 1.00f, 1.0f};
  static constexpr Color uiShadow{0.05f, 0.05f, 0.10f, 0.70f};
  static constexpr Color uiPanel{0.13f, 0.15f, 0.24f, 0.92f};
  static constexpr Color uiPanelEdge{0.36f, 0.42f, 0.62f, 1.0f};
  static constexpr Color damage{1.00f, 0.95f, 0.80f, 1.0f};
  static constexpr Color critical{1.00f, 0.62f, 0.18f, 1.0f};
  static constexpr Color heal{0.45f, 1.00f, 0.55f, 1.0f};
  static constexpr Color hpBar{0.90f, 0.25f, 0.25f, 1.0f};
  static constexpr Color expBar{0.30f, 0.85f, 1.00f, 1.0f};

  // Badge colours for sprites without a designed look, picked by the name's hash.
  static constexpr Color badges[8] = {{0.93f, 0.36f, 0.36f, 1.0f}, {0.96f, 0.62f, 0.23f, 1.0f},
                                      {0.95f, 0.80f, 0.26f, 1.0f}, {0.40f, 0.80f, 0.42f, 1.0f},
                                      {0.26f, 0.74f, 0.80f, 1.0f}, {0.33f, 0.52f, 0.95f, 1.0f},
                                      {0.62f, 0.42f, 0.92f, 1.0f}, {0.90f, 0.42f, 0.72f, 1.0f}};
};

}  // namespace swarm
