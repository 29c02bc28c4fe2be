/*
 * Turns an animation state name and normalized time into one whole-body matrix. For picks the
 * source, preferring a skinned renderer's enabled Animator over a MeshAnimator on the object, and
 * hands its state name and time to ForState. ForState matches keywords in the name and builds an
 * offset, Euler angles and a scale from the time alone, so nothing is stored between frames.
 */
#include "render/ProceduralPose.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/GameObject.h"

namespace swarm {
namespace {

constexpr float kTau = 6.28318530718f;

// Only `s` is folded to lower case, so `key` must already be lower case; an empty key matches
// everything.
bool Has(std::string_view s, std::string_view key) {
  if (key.size() > s.size()) return false;
  for (std::size_t i = 0; i + key.size() <= s.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < key.size() && same; ++k) {
      char c = s[i + k];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = c == key[k];
    }
    if (same) return true;
  }
  return false;
}

}  // namespace

Mat4 ProceduralPose::ForState(std::string_view state, float t) {
  // The fractional part makes looping poses repeat once time grows past 1: 2.25 gives 0.25.
  const float cycle = t - std::floor(t);
  Vector3 offset;
  Vector3 euler;
  Vector3 scale = Vector3::one();
  // The first matching branch wins, so "boss_die" topples instead of spinning. This branch reads
  // t, not cycle, or the body would stand up again at t = 1. At t = 0.25, k is 0.5 and the pitch
  // is -21.25 degrees.
  if (Has(state, "die") || Has(state, "dead") || Has(state, "death")) {
    // Topples backwards over the first half of the clip and stays down.
    const float k = t >= 0.5f ? 1.0f : t / 0.5f;
    euler.x = -85.0f * k * k;
    offset.y = -0.05f * k;
  } else if (Has(state, "run") || Has(state, "walk") || Has(state, "move")) {
    const float s = std::sin(kTau * cycle * 2.0f);
    // The absolute value turns two sine periods into four hops per cycle, against a single
    // left-right sway.
    offset.y = 0.06f * std::fabs(s);
    euler.z = 5.0f * std::sin(kTau * cycle);
    euler.x = 8.0f;
  } else if (Has(state, "attack") || Has(state, "atk") || Has(state, "skill")) {
    const float k = std::sin(3.14159265f * cycle);
    euler.x = 18.0f * k;
    offset.z = 0.12f * k;
    scale = {1.0f + 0.06f * k, 1.0f - 0.04f * k, 1.0f + 0.06f * k};
  } else if (Has(state, "hit") || Has(state, "hurt")) {
    const float k = std::sin(3.14159265f * (cycle < 1.0f ? cycle : 1.0f));
    scale = {1.0f + 0.12f * k, 1.0f - 0.15f * k, 1.0f + 0.12f * k};
    euler.x = -10.0f * k;
  } else if (Has(state, "show") || Has(state, "win") || Has(state, "open") || Has(state, "elite") ||
             Has(state, "boss")) {
    const float k = std::sin(3.14159265f * cycle);
    offset.y = 0.25f * k;
    euler.y = 360.0f * cycle;
  } else {
    // Idle: a slow breath, so a crowd never looks frozen.
    const float s = std::sin(kTau * cycle);
    scale = {1.0f - 0.015f * s, 1.0f + 0.03f * s, 1.0f - 0.015f * s};
  }
  return Mat4::TRS(offset, Quaternion::Euler(euler), scale);
}

Mat4 ProceduralPose::For(const Renderer& renderer) {
  const Animator* animator = nullptr;
  if (renderer.rendererKind() == RendererKind::SkinnedMesh)
    animator = static_cast<const SkinnedMeshRenderer&>(renderer).animator();
  if (animator && animator->enabled()) {
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    if (!info.name.empty()) return ForState(info.name, info.normalizedTime);
  }
  // Also reached when the Animator is disabled or its state has no name.
  if (const auto* player = renderer.gameObject()->GetComponent<MeshAnimator>()) {
    if (player->enabled() && !player->currentClip().empty())
      return ForState(player->currentClip(), player->normalizedTime());
  }
  return Mat4();
}

}  // namespace swarm
