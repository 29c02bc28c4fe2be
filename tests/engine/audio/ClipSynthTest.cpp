/*
 * Renders recipes to sample vectors at one fixed rate and judges the sound by measurement:
 * loudness over a window, sign changes for pitch, and byte comparison where two renders must
 * agree. Small builders supply a one-voice recipe and a two-bar tune, and each test changes only
 * the fields it is about. The last two tests feed JSON text to the reader instead. They separate a
 * broken clip, which is dropped and listed as an error while its neighbours survive, from a broken
 * file, which throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/data/DataError.h"

namespace swarm {
namespace {

using Recipe = ClipSynth::Recipe;
using Voice = ClipSynth::Voice;

constexpr int kRate = 22050;

// Measures the half-open range [from, to), so `to` may equal the size but not exceed it. An empty
// range gives 0 instead of dividing by zero.
float Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

// Counts sign changes between neighbours, with zero taken as positive. A sine gives two per cycle,
// so 200 Hz over a quarter of a second gives about 100.
int Crossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++n;
  return n;
}

Recipe Tone(float duration, const std::string& wave, float freq) {
  Recipe r;
  r.duration = duration;
  Voice v;
  v.wave = wave;
  v.freq = freq;
  r.voices.push_back(v);
  return r;
}

TEST(ClipSynthTest, RendersTheRecipeLengthAtTheRateAudibleAndInRange) {
  for (const char* wave : {"sine", "square", "saw", "triangle", "noise"}) {
    SCOPED_TRACE(wave);
    Recipe r = Tone(0.25f, wave, 440.0f);
    r.gain = 6.0f;  // drives the limiter
    auto clip = ClipSynth::Make("tone", r, kRate);
    ASSERT_TRUE(clip->sampleData());
    const std::vector<float>& s = *clip->sampleData();
    // 0.25 × 22050 is 5512.5, which lround takes away from zero to 5513; a renderer that truncates
    // would be one sample short.
    EXPECT_EQ(s.size(), static_cast<std::size_t>(std::lround(0.25 * kRate)));
    EXPECT_EQ(clip->frequency(), kRate);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.25f, 1.0f / kRate);
    EXPECT_GT(Rms(s, 0, s.size()), 0.1f);
    for (float x : s) ASSERT_LE(std::fabs(x), 1.0f);
  }
}

TEST(ClipSynthTest, RenderingIsDeterministicAndTheNoiseSeedMatters) {
  Recipe r = Tone(0.3f, "noise", 22050.0f);
  r.voices[0].filter = "bandpass";
  r.voices[0].cutoff = 500.0f;
  r.voices[0].cutoffEnd = 3000.0f;
  // The copy brings the bandpass and its cutoff sweep along, so the saw voice is filtered too.
  r.voices.push_back(r.voices[0]);
  r.voices[1].wave = "saw";
  r.voices[1].freq = 300.0f;
  r.voices[1].vibrato = 6.0f;
  r.voices[1].vibratoDepth = 1.0f;
  r.voices[1].tremolo = 9.0f;
  r.voices[1].tremoloDepth = 0.5f;
  const std::vector<float> a = ClipSynth::Render(r, kRate);
  const std::vector<float> b = ClipSynth::Render(r, kRate);
  ASSERT_EQ(a.size(), b.size());
  // Compares bits, not values: even 0.0 against -0.0 would count as a difference.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);

  r.voices[0].seed = 2;
  const std::vector<float> c = ClipSynth::Render(r, kRate);
  EXPECT_NE(std::memcmp(a.data(), c.data(), a.size() * sizeof(float)), 0);
}

TEST(ClipSynthTest, PitchSweepsFromStartToEnd) {
  Recipe up = Tone(1.0f, "sine", 200.0f);
  up.voices[0].freqEnd = 2000.0f;
  const std::vector<float> s = ClipSynth::Render(up, kRate);
  const std::size_t q = s.size() / 4;
  // Zero crossings per quarter follow the pitch: about 2 × 200 × (10^(1/8) ...) rising tenfold.
  const int first = Crossings(s, 0, q);
  const int last = Crossings(s, 3 * q, s.size());
  // A steady 200 Hz would give only about 100 crossings here. A geometric sweep gives roughly 135
  // in the first quarter and 760 in the last.
  EXPECT_GT(first, 100);
  EXPECT_GT(last, 4 * first);
}

TEST(ClipSynthTest, EnvelopeAndStartPlaceAVoiceInTime) {
  Recipe r = Tone(0.5f, "square", 600.0f);
  // Sounds from 0.2 s, is held until 0.3 s and fades out by 0.35 s. The windows below stay about
  // 10 ms clear of most edges, and the silent ones must be exactly zero.
  r.voices[0].start = 0.2f;
  r.voices[0].length = 0.1f;
  r.voices[0].release = 0.05f;
  const std::vector<float> s = ClipSynth::Render(r, kRate);
  auto at = [](float seconds) { return static_cast<std::size_t>(seconds * kRate); };
  EXPECT_EQ(Rms(s, 0, at(0.199f)), 0.0f);         // before its start
  EXPECT_GT(Rms(s, at(0.21f), at(0.29f)), 0.2f);  // held
  EXPECT_EQ(Rms(s, at(0.36f), s.size()), 0.0f);   // released by 0.35 s
}

// Two bars of 4 × 2 steps make 16 steps of 0.25 s, 4 s in all. C4 is held through the second step
// by "-", and A4 starts at 3.75 s, so its 0.2 s release runs past the end.
ClipSynth::Music Beat(bool loop) {
  ClipSynth::Music m;
  m.tempo = 120.0f;  // a step is a quarter of a second
  m.beatsPerBar = 4;
  m.stepsPerBeat = 2;
  m.loop = loop;
  ClipSynth::Track t;
  t.voice.wave = "triangle";
  t.voice.release = 0.2f;
  // The last note rings past the end of the second bar.
  t.bars = {"C4 - . . E4+G4 . . .", ". . . . . . . A4"};
  m.tracks.push_back(t);
  return m;
}

TEST(ClipSynthTest, MusicTakesItsLengthFromTheBarsAndLoopsWithoutASeam) {
  Recipe looped;
  looped.music = Beat(true);
  EXPECT_FLOAT_EQ(ClipSynth::Duration(looped), 4.0f);
  const std::vector<float> a = ClipSynth::Render(looped, kRate);
  ASSERT_EQ(a.size(), static_cast<std::size_t>(4 * kRate));
  const std::size_t step = kRate / 4;
  EXPECT_GT(Rms(a, 0, step), 0.05f);                                  // C4 on step 1
  // This window covers about 0.56 to 0.63 s: C4 ends at 0.5 s and its release lasts until 0.7 s.
  // The next window starts near 0.88 s, when it has died away.
  EXPECT_GT(Rms(a, 2 * step + step / 4, 2 * step + step / 2), 0.0f);  // released into step 3
  EXPECT_EQ(Rms(a, 3 * step + step / 2, 4 * step), 0.0f);             // rest until the chord

  Recipe open;
  open.music = Beat(false);
  const std::vector<float> b = ClipSynth::Render(open, kRate);
  // The A4's release rings on at the start of a looped clip, and only there.
  const std::size_t tail = static_cast<std::size_t>(0.3f * kRate);
  // C4 sounds here in both renders, so loudness alone would not reveal the wrapped release; the
  // difference does. The 0.3 s window leaves room beyond the 0.2 s release.
  float differs = 0.0f;
  for (std::size_t i = 0; i < tail; ++i) differs = std::max(differs, std::fabs(a[i] - b[i]));
  EXPECT_GT(differs, 0.01f);
  // Past the tail, looping must not change a single bit, so it may not alter the level of the rest
  // either.
  EXPECT_EQ(std::memcmp(a.data() + tail, b.data() + tail, (a.size() - tail) * sizeof(float)), 0);
}

TEST(ClipSynthTest, ReadKeepsGoodClipsAndNamesTheFieldOfEachBrokenOne) {
  // The record and field must match exactly, while `says` need only occur somewhere in the
  // message.
  struct Case {
    const char* recipe;
    const char* record;
    const char* field;
    const char* says;
  };
  const Case cases[] = {
      {R"({"duration": 0.2, "voices": [{"wave": "sine"}, {"wave": "buzz"}]})",
       R"(clips["bad"].voices[1])", "wave", "buzz"},
      {R"({"duration": 0.2, "voices": [{"freq": "high"}]})", R"(clips["bad"].voices[0])", "freq",
       "expected"},
      {R"({"duration": 0.2, "voices": [{"freq": 30000}]})", R"(clips["bad"].voices[0])", "freq",
       "out of range"},
      {R"({"voices": [{"wave": "sine"}]})", R"(clips["bad"])", "duration", "out of range"},
      {R"({"duration": 0.2, "voices": []})", R"(clips["bad"])", "voices", "needs a voice"},
      {R"({"duration": 0.2, "voices": [{"start": 0.3}]})", R"(clips["bad"].voices[0])", "start",
       "clip's end"},
      {R"({"music": {"tracks": [{"bars": ["C4 . . . . . . .", "C4 . H4 . . . . ."]}]}})",
       R"(clips["bad"].music.tracks[0])", "bars[1]", "'H4'"},
      {R"({"music": {"tracks": [{"bars": ["C4 . ."]}]}})", R"(clips["bad"].music.tracks[0])",
       "bars[0]", "3 steps, expected 8"},
      {R"({"duration": 2, "music": {"tracks": [{"bars": ["C4 . . . . . . ."]}]}})",
       R"(clips["bad"])", "duration", "bars"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    // The good clip's voice is an empty object, so the defaults alone must make a valid voice.
    const std::string text =
        std::string(R"({"rate": 22050, "clips": {"good": {"duration": 0.1, "voices": [{}]},)") +
        R"("bad": )" + c.recipe + "}}";
    const ClipSynth::Bank bank = ClipSynth::Read(text, "sounds.json");
    EXPECT_EQ(bank.recipes.count("good"), 1u);
    EXPECT_EQ(bank.recipes.count("bad"), 0u);
    // One fault gives one error, even where the clip also has a valid voice or bar. The assert
    // also guards the access to errors[0].
    ASSERT_EQ(bank.errors.size(), 1u);
    const DataError& e = bank.errors[0];
    EXPECT_EQ(e.file(), "sounds.json");
    EXPECT_EQ(e.record(), c.record);
    EXPECT_EQ(e.field(), c.field);
    EXPECT_NE(e.message().find(c.says), std::string::npos) << e.what();
  }
}

TEST(ClipSynthTest, AnUnreadableFileThrowsNamingIt) {
  // Three faults that concern the file as a whole: JSON cut off midway, clips given as an array,
  // and a rate that is refused.
  const char* texts[] = {R"({"clips": {"a": )", R"({"clips": [1, 2]})", R"({"rate": 100})"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    try {
      ClipSynth::Read(text, "sounds.json");
      // Reached only if Read returns normally, without which a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), "sounds.json");
    }
  }
}

}  // namespace
}  // namespace swarm
