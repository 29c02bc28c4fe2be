/*
 * Turns a clip's name and length into mono samples. The lowercased name is searched for keywords
 * to pick a recipe, the length is settled from the caller's value or the recipe's own, and then
 * one sample at a time is computed from start to end. A small state carries the oscillator phases,
 * the filter and the noise from each sample to the next, so samples cannot be computed out of
 * order. Both the noise seed and the blip's pitch come from the name's hash, which makes the
 * result repeatable.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace swarm {
namespace {

constexpr float kTau = 6.28318530718f;

// Changes ASCII letters alone, whatever the locale; the bytes of other characters pass through.
std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Matches anywhere in the name, not on whole words, so a short key such as "ui" is also found in
// "build".
bool Any(const std::string& name, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (name.find(k) != std::string::npos) return true;
  return false;
}

// 32-bit FNV-1a; the multiplication is meant to wrap. Reading bytes as unsigned gives the same
// hash whether or not char is signed on the platform.
std::uint32_t Hash(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// Deterministic white noise.
struct Noise {
  std::uint32_t state;
  float Next() {
    // A linear congruential generator, wrapping at 32 bits. Its low bits repeat quickly, so the
    // top 24 are used, scaled to run from -1 to just under 1.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 8388608.0f - 1.0f;
  }
};

// Rises linearly to 1 over the attack, then falls as a squared ramp to 0 at `length`: halfway
// through the fall the level is 0.25. The lower bound on the divisor covers sounds no longer than
// their attack.
float Env(float t, float attack, float length) {
  if (t < attack) return t / attack;
  const float d = (t - attack) / std::max(length - attack, 1e-4f);
  return std::max(0.0f, 1.0f - d) * std::max(0.0f, 1.0f - d);
}

float Square(float phase) {
  return std::sin(phase) >= 0.0f ? 0.6f : -0.6f;
}

enum class Recipe {
  Hit,
  Pickup,
  LevelUp,
  Click,
  Die,
  Slash,
  Shoot,
  Boom,
  Ice,
  Warning,
  Music,
  Blip
};

// The first matching group wins, so the order of the tests is part of the result: "sword_hit" is a
// Slash because that test comes before Hit. A length above 6 seconds means Music whatever the
// name.
Recipe RecipeFor(const std::string& n, float length) {
  if (Any(n, {"bgm", "music", "theme", "battle_loop", "menu_loop"}) || length > 6.0f)
    return Recipe::Music;
  if (Any(n, {"level", "upgrade", "win", "victory", "success", "reward", "unlock"}))
    return Recipe::LevelUp;
  if (Any(n, {"coin", "gold", "exp", "pick", "collect", "orb", "gem", "drop"}))
    return Recipe::Pickup;
  if (Any(n, {"click", "button", "tap", "ui", "select", "open", "close"})) return Recipe::Click;
  if (Any(n, {"die", "dead", "death", "lose", "fail", "gameover"})) return Recipe::Die;
  if (Any(n, {"boom", "explo", "bomb", "thunder", "lightning", "meteor"})) return Recipe::Boom;
  if (Any(n, {"ice", "freeze", "frost"})) return Recipe::Ice;
  if (Any(n, {"warn", "alarm", "boss", "alert"})) return Recipe::Warning;
  if (Any(n, {"sword", "slash", "swing", "blade", "attack", "whoosh"})) return Recipe::Slash;
  if (Any(n, {"shoot", "shot", "fire", "bullet", "laser", "arrow", "magic"})) return Recipe::Shoot;
  if (Any(n, {"hit", "hurt", "damage", "punch"})) return Recipe::Hit;
  return Recipe::Blip;
}

// Used when the caller does not know the clip's length. Music's 8 seconds are one pass over its
// four two-second chords.
float NaturalLength(Recipe r) {
  switch (r) {
    case Recipe::Hit:
      return 0.14f;
    case Recipe::Pickup:
      return 0.16f;
    case Recipe::LevelUp:
      return 0.7f;
    case Recipe::Click:
      return 0.05f;
    case Recipe::Die:
      return 0.7f;
    case Recipe::Slash:
      return 0.22f;
    case Recipe::Shoot:
      return 0.18f;
    case Recipe::Boom:
      return 0.7f;
    case Recipe::Ice:
      return 0.5f;
    case Recipe::Warning:
      return 0.9f;
    case Recipe::Music:
      return 8.0f;
    case Recipe::Blip:
      return 0.12f;
  }
  return 0.12f;
}

// Running state of one synthesised sound.
struct SynthState {
  // Phases are summed step by step rather than computed as frequency times time, so a changing
  // pitch bends without a jump in the wave. lp is the low-pass filter's last output.
  float phase = 0.0f, phase2 = 0.0f, lp = 0.0f;
  Noise noise{1u};
  std::uint32_t hash = 0;
};

// One sample of `recipe` at t seconds (u = t / length) into a sound of `length` seconds.
float Sample(Recipe recipe, SynthState& st, float t, float u, float length, int rate) {
  float v = 0.0f;
  switch (recipe) {
    case Recipe::Hit: {
      // The pitch drops from 160 to 60 Hz under a burst of dulled noise.
      st.phase += kTau * (160.0f - 100.0f * u) / rate;
      st.lp += (st.noise.Next() - st.lp) * 0.35f;
      v = (0.7f * std::sin(st.phase) + 0.6f * st.lp) * Env(t, 0.002f, length);
      break;
    }
    case Recipe::Pickup: {
      // Two notes, the second a fifth higher (ratio 1.5).
      const float f = u < 0.45f ? 880.0f : 1320.0f;
      st.phase += kTau * f / rate;
      v = (0.5f * std::sin(st.phase) + 0.2f * Square(st.phase)) * Env(t, 0.003f, length);
      break;
    }
    case Recipe::LevelUp: {
      static const float notes[4] = {523.25f, 659.25f, 783.99f, 1046.5f};
      // The four notes take a quarter of the sound each. The min keeps the index in the table
      // should u round up to 1.
      const int k = std::min(3, static_cast<int>(u * 4.0f));
      st.phase += kTau * notes[k] / rate;
      const float local = u * 4.0f - k;
      // The first three notes sag from 1 to 0.6: at u = 0.6, k is 2, local is 0.4 and the level
      // 0.84. The last has its own envelope over the final quarter, so the sound ends in silence.
      v = (0.45f * std::sin(st.phase) + 0.15f * Square(st.phase * 0.5f)) *
          (k == 3 ? Env(t - 0.75f * length, 0.005f, 0.25f * length) : (1.0f - 0.4f * local));
      break;
    }
    case Recipe::Click: {
      st.phase += kTau * 1800.0f / rate;
      v = 0.5f * std::sin(st.phase) * Env(t, 0.001f, length);
      break;
    }
    case Recipe::Die: {
      // Falls from 440 to 132 Hz.
      st.phase += kTau * (440.0f * (1.0f - 0.7f * u)) / rate;
      v = 0.45f * Square(st.phase) * Env(t, 0.01f, length) * 0.8f;
      break;
    }
    case Recipe::Slash: {
      // Noise through a one-pole low-pass whose cut-off sweeps up then down.
      const float cut = 0.05f + 0.5f * std::sin(3.14159f * u);
      st.lp += (st.noise.Next() - st.lp) * cut;
      v = 0.8f * st.lp * Env(t, 0.02f, length);
      break;
    }
    case Recipe::Shoot: {
      st.phase += kTau * (1200.0f * (1.0f - 0.75f * u)) / rate;
      v = 0.4f * Square(st.phase) * Env(t, 0.002f, length);
      break;
    }
    case Recipe::Boom: {
      // The filter's share shrinks from 0.28 to 0.08, so the rumble grows duller as it fades.
      st.lp += (st.noise.Next() - st.lp) * (0.08f + 0.2f * (1.0f - u));
      st.phase += kTau * (70.0f - 30.0f * u) / rate;
      v = (0.9f * st.lp + 0.5f * std::sin(st.phase)) * Env(t, 0.004f, length);
      break;
    }
    case Recipe::Ice: {
      st.phase += kTau * 1568.0f / rate;
      st.phase2 += kTau * 2349.0f / rate;
      // The last factor wobbles the level between 0.4 and 1.0, 18 times a second.
      v = 0.25f * (std::sin(st.phase) + std::sin(st.phase2)) * Env(t, 0.01f, length) *
          (0.7f + 0.3f * std::sin(kTau * 18.0f * t));
      break;
    }
    case Recipe::Warning: {
      const float f = std::fmod(t, 0.3f) < 0.15f ? 660.0f : 880.0f;
      st.phase += kTau * f / rate;
      v = 0.35f * Square(st.phase) * Env(t, 0.01f, length);
      break;
    }
    case Recipe::Music: {
      // A soft pad over four two-second chords, each with a gentle pulse at its start.
      static const float roots[4] = {220.0f, 174.61f, 261.63f, 196.0f};
      const float bar = 2.0f;
      // The chords start over after 8 seconds, as the sound may last 16: at t = 9 the index is 4 %
      // 4 = 0.
      const int k = static_cast<int>(t / bar) % 4;
      const float r = roots[k];
      const float tb = std::fmod(t, bar);
      const float pulse = 0.6f + 0.4f * std::exp(-tb * 3.0f);
      // Root, third (1.25) and fifth (1.5) form a major chord, with the root an octave down
      // beneath it.
      v = 0.09f * pulse *
          (std::sin(kTau * r * t) + 0.7f * std::sin(kTau * r * 1.25f * t) +
           0.6f * std::sin(kTau * r * 1.5f * t) + 0.3f * std::sin(kTau * r * 0.5f * t));
      // Fade the loop's ends into each other.
      const float edge = std::min(t, length - t);
      if (edge < 0.05f) v *= edge / 0.05f;
      break;
    }
    case Recipe::Blip: {
      // From 500 to 1199 Hz, the same for a name each time.
      const float f = 500.0f + static_cast<float>(st.hash % 700);
      st.phase += kTau * f / rate;
      v = 0.4f * std::sin(st.phase) * Env(t, 0.003f, length);
      break;
    }
  }
  return v;
}

}  // namespace

std::shared_ptr<const std::vector<float>> SoundSynth::Make(const std::string& clipName,
                                                           float lengthSeconds, int rate) {
  const std::string n = Lower(clipName);
  const Recipe recipe = RecipeFor(n, lengthSeconds);
  float length = NaturalLength(recipe);
  // A clip of known length sounds exactly that long (music loops over its own bar length).
  if (lengthSeconds > 0.0f && recipe != Recipe::Music) length = lengthSeconds;
  // Longer tracks are cut to 16 seconds, two passes over the chords.
  if (recipe == Recipe::Music && lengthSeconds > 0.0f) length = std::min(lengthSeconds, 16.0f);
  // The lower bound also keeps t / length from dividing by zero.
  length = std::clamp(length, 0.02f, 16.0f);
  const int count = static_cast<int>(length * rate);
  auto out = std::make_shared<std::vector<float>>(count);
  std::vector<float>& s = *out;
  SynthState st;
  st.hash = Hash(n);
  st.noise.state = st.hash | 1u;
  for (int i = 0; i < count; ++i) {
    // Derived from the index rather than summed, so rounding errors do not build up over a long
    // sound.
    const float t = static_cast<float>(i) / rate;
    const float v = Sample(recipe, st, t, t / length, length, rate);
    s[i] = std::clamp(v, -1.0f, 1.0f);
  }
  return out;
}

}  // namespace swarm
