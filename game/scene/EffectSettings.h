#pragma once

#include "engine/anim/ParticleSystem.h"

namespace swarm {

// Copies a template builder's effect record onto a particle system: timing, start values,
// world simulation, cone angle, rate and one burst. The records of the builders share these field
// names but keep their own defaults, so this is a template over the record type; a record without
// playOnAwake or coneAngle leaves the system's own setting.
template <class EffectRecord>
void ApplyEffectSettings(ParticleSystem* ps, const EffectRecord& e) {
  ps->main.duration = e.duration;
  ps->main.loop = e.loop;
  if constexpr (requires { e.playOnAwake; }) ps->main.playOnAwake = e.playOnAwake;
  ps->main.startLifetime = e.lifetime;
  ps->main.startSpeed = e.speed;
  ps->main.startSize = e.size;
  ps->main.startColor = e.color;
  ps->main.gravityModifier = e.gravity;
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  if constexpr (requires { e.coneAngle; }) ps->shape.angle = e.coneAngle;
  ps->emission.rateOverTime = e.rateOverTime;
  ps->emission.bursts.clear();
  if (e.burst > 0) {
    ParticleSystem::Burst burst;
    burst.count = e.burst;
    ps->emission.bursts.push_back(burst);
  }
}

}  // namespace swarm
