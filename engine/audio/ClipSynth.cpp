/*
 * Turns sound recipes, parsed from JSON, into mono float samples wrapped in an AudioClip. Read
 * parses a bank and runs Check on each recipe, collecting the failures clip by clip; Make calls
 * Render, which adds every voice and every track note into one buffer and then applies gain and a
 * limiter. Check and Render share Sequence, BarCount and StepSeconds, so the notes that were
 * checked are the ones that sound. Render does not call Check: the divisions by pitch, cut-off and
 * resonance below rely on the ranges Check enforces, so run it first on a recipe that did not come
 * through Read. No state is kept between calls.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/data/Json.h"

namespace swarm {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr float kPi = 3.14159265358979f;
// Filter coefficients follow a sweeping cut-off in blocks of this many samples: smooth to the
// ear, and tan() stays off the per-sample path.
constexpr int kFilterBlock = 16;

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class Filter { None, LowPass, HighPass, BandPass };

// On an unknown name `out` keeps its value: CheckVoice turns the false into an error, while
// RenderVoice ignores it and stays on the default it set beforehand.
bool WaveOf(const std::string& name, Wave& out) {
  static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                        {"square", Wave::Square},
                                                        {"saw", Wave::Saw},
                                                        {"triangle", Wave::Triangle},
                                                        {"noise", Wave::Noise}};
  for (const auto& [text, wave] : kWaves)
    if (name == text) {
      out = wave;
      return true;
    }
  return false;
}

bool FilterOf(const std::string& name, Filter& out) {
  static const std::pair<const char*, Filter> kFilters[] = {{"", Filter::None},
                                                            {"lowpass", Filter::LowPass},
                                                            {"highpass", Filter::HighPass},
                                                            {"bandpass", Filter::BandPass}};
  for (const auto& [text, filter] : kFilters)
    if (name == text) {
      out = filter;
      return true;
    }
  return false;
}

// Being [[noreturn]], it lets the code after a failed check assume the condition holds. Read
// catches the DataError for each clip, so a failure there costs one clip and not the whole bank.
[[noreturn]] void Fail(const std::string& file, const std::string& record, const std::string& field,
                       const std::string& message) {
  throw DataError(file, record, field, message);
}

std::string Num(double v) {
  // std::to_string writes six decimals: 0.5 becomes "0.500000" and is cut to "0.5"; 400 becomes
  // "400.000000", then "400.". The zero stripping stops at the point, so the zeros of 400 itself
  // survive.
  std::string s = std::to_string(v);
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Splits a bar into its steps.
std::vector<std::string> Steps(const std::string& bar) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : bar) {
    if (c == ' ' || c == '\t') {
      // A run of blanks yields no empty steps, so bars may be padded to line up in columns.
      // clear() then gives the moved-from string a known state.
      if (!cur.empty()) out.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

// "C4", "F#3", "Bb2" to a MIDI note number; false for anything else.
bool NoteNumber(const std::string& text, int& out) {
  // Semitones above C, indexed from the letter A; A and B are 9 and 11 because octave numbers
  // change at C.
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text.size() > 3) return false;
  const char letter = text[0];
  if (letter < 'A' || letter > 'G') return false;
  int n = kSemitone[letter - 'A'];
  std::size_t i = 1;
  if (text[i] == '#') {
    ++n;
    ++i;
  } else if (text[i] == 'b') {
    --n;
    ++i;
  }
  // Exactly one octave digit must remain. The length test comes first, so "C#" fails before
  // text[2] is read, and "C10" fails because two characters are left.
  if (i + 1 != text.size() || text[i] < '0' || text[i] > '8') return false;
  // C4 gives 12 * 5 + 0 = 60, A4 gives 69, and Bb2 gives 12 * 3 + 10 = 46.
  out = 12 * (text[i] - '0' + 1) + n;
  return true;
}

float NoteFreq(int midi) {
  // Equal temperament around note 69 at 440 Hz: twelve semitones double the frequency, so 81 gives
  // 880 Hz and 60 about 261.6 Hz.
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

// One note of a track: when it starts, how long it is held, and its pitches.
struct NoteEvent {
  // Counted from the start of the piece, not of the bar.
  int step = 0;
  int holdSteps = 1;
  std::vector<float> freqs;  // empty for a drum hit at the voice's own pitch
};

// The notes of one track over `bars` bars. Returns false with `what`/`barIndex` set at the
// first step it cannot read.
bool Sequence(const ClipSynth::Track& track, int bars, int stepsPerBar, std::vector<NoteEvent>& out,
              std::string& what, std::size_t& barIndex) {
  // Callers reuse one vector for all their tracks.
  out.clear();
  // An index rather than a pointer, since push_back may move the events. It is not reset at a bar
  // line, so a "-" opening a bar lengthens the last note of the bar before.
  int last = -1;  // the note a "-" extends
  for (int b = 0; b < bars; ++b) {
    // A track shorter than the piece repeats: two bars in a four-bar piece play as 0, 1, 0, 1.
    // `bars` must not be empty or this divides by zero; both callers test that first.
    barIndex = static_cast<std::size_t>(b) % track.bars.size();
    const std::vector<std::string> steps = Steps(track.bars[barIndex]);
    if (static_cast<int>(steps.size()) != stepsPerBar) {
      what = std::to_string(steps.size()) + " steps, expected " + std::to_string(stepsPerBar);
      return false;
    }
    for (int s = 0; s < stepsPerBar; ++s) {
      const std::string& step = steps[static_cast<std::size_t>(s)];
      if (step == ".") {
        // A rest ends the note, so a "-" after it extends nothing and is silent too.
        last = -1;
      } else if (step == "-") {
        // "C4 - - ." holds its note for 3 steps.
        if (last >= 0) out[static_cast<std::size_t>(last)].holdSteps += 1;
      } else {
        NoteEvent note;
        note.step = b * stepsPerBar + s;
        if (step != "x") {
          std::size_t from = 0;
          // `<=` gives a trailing '+' one more pass: "C3+" then looks up an empty name and is
          // rejected. "C3+E3" reads from 0 and from 3, then stops at 6.
          while (from <= step.size()) {
            const std::size_t plus = std::min(step.find('+', from), step.size());
            int midi = 0;
            if (!NoteNumber(step.substr(from, plus - from), midi)) {
              what = "step " + std::to_string(s + 1) + ": '" + step +
                     "' is not a note (C4, F#3, Bb2, chords as C3+E3, x, . or -)";
              return false;
            }
            // Transposition is applied here, so the stored frequencies are final. An "x" step has
            // no pitch to shift and ignores it.
            note.freqs.push_back(NoteFreq(midi + track.transpose));
            from = plus + 1;
          }
        }
        out.push_back(std::move(note));
        last = static_cast<int>(out.size()) - 1;
      }
    }
  }
  return true;
}

// The longest track sets the length of the piece; Sequence repeats the others to fill it.
int BarCount(const ClipSynth::Music& music) {
  std::size_t bars = 0;
  for (const ClipSynth::Track& t : music.tracks) bars = std::max(bars, t.bars.size());
  return static_cast<int>(bars);
}

float StepSeconds(const ClipSynth::Music& music) {
  // 120 beats per minute with 4 steps per beat gives 60 / 120 / 4 = 0.125 s. Tempo and
  // stepsPerBeat must be non-zero.
  return 60.0f / music.tempo / static_cast<float>(music.stepsPerBeat);
}

// Deterministic white noise in [-1, 1).
struct Noise {
  std::uint32_t state;
  float Next() {
    // Relies on unsigned arithmetic wrapping at 2^32.
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly: 0..16777215 over 8388608 is 0 to just under 2, then
    // shifted down by 1.
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// Softens the corner a naive square or saw makes at its jumps (less aliasing).
float Blep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// Zero-delay state-variable filter; stable for any cut-off below half the sample rate.
struct Svf {
  float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, k = 1.0f;
  // The filter's memory between samples. Set leaves it alone, so the cut-off can move during a
  // note without restarting the filter.
  float ic1 = 0.0f, ic2 = 0.0f;
  void Set(float cutoff, float q, int rate) {
    // tan() grows without bound at half the sample rate, so the cut-off stops at 0.45 of it: 19845
    // Hz at 44100, even though CheckVoice accepts up to 22050.
    const float fc = std::clamp(cutoff, 10.0f, 0.45f * static_cast<float>(rate));
    const float g = std::tan(kPi * fc / static_cast<float>(rate));
    k = 1.0f / q;
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  float Run(float v0, Filter type) {
    // Each sample yields all the responses at once: v1 is the band-pass, v2 the low-pass, and the
    // high-pass is what remains of the input. Set must have run before, as the initial
    // coefficients are zero.
    const float v3 = v0 - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    switch (type) {
      case Filter::LowPass:
        return v2;
      case Filter::HighPass:
        return v0 - k * v1 - v2;
      case Filter::BandPass:
        return v1;
      case Filter::None:
        break;
    }
    return v0;
  }
};

// The envelope's level while held, `t` seconds after the note began.
float Held(const ClipSynth::Voice& v, float t) {
  // With a zero attack the test fails for t = 0, so the division is not reached; the decay line
  // below works the same way. For attack 0.1, decay 0.2 and sustain 0.5, t = 0.2 gives 1 - 0.5 *
  // 0.1 / 0.2 = 0.75.
  if (t < v.attack) return t / v.attack;
  t -= v.attack;
  if (t < v.decay) return 1.0f - (1.0f - v.sustain) * t / v.decay;
  return v.sustain;
}

// Adds one note of `v` to `out`: it starts at sample `first`, is held `gate` seconds, then
// released; `f0`→`f1` is its pitch sweep over all it sounds. With `wrap` the tail past the end
// of `out` continues at its start.
void RenderNote(const ClipSynth::Voice& v, Wave wave, Filter filter, int first, float gate,
                float f0, float f1, float c0, float c1, int rate, bool wrap,
                std::vector<float>& out) {
  const int n = static_cast<int>(out.size());
  if (n == 0) return;
  const float span = gate + v.release;
  const int count = static_cast<int>(std::ceil(span * static_cast<float>(rate)));
  if (count <= 0) return;
  const float inv = 1.0f / static_cast<float>(rate);
  // Per-sample ratios make the exponential sweeps a multiplication each.
  const double fStep = std::pow(static_cast<double>(f1) / f0, 1.0 / count);
  // Sweeping 1000 to 4000 Hz multiplies by 4^(1/count) per sample, passing 2000 Hz halfway. Both
  // start values must be above zero, which CheckVoice ensures for the voice's own.
  const double cStep = std::pow(static_cast<double>(c1) / c0, 1.0 / count);
  // The release falls from the level actually reached: with an attack of 0.2 s and a gate of 0.1 s
  // it starts at 0.5, so there is no jump to the sustain level.
  const float heldAtGate = Held(v, gate);
  // Depth in semitones as a frequency ratio minus one; 12 semitones give 1. That is the largest
  // depth CheckVoice allows, and it keeps the factor 1 + vibK * sin from going below zero, so the
  // phase does not run backwards.
  const float vibK = static_cast<float>(std::pow(2.0, v.vibratoDepth / 12.0) - 1.0);
  const bool vib = v.vibrato > 0.0f && vibK > 0.0f;
  const bool trem = v.tremolo > 0.0f && v.tremoloDepth > 0.0f;
  double freq = f0;
  double cutoff = c0;
  double phase = 0.0;
  // The generator restarts with each note, so one seed gives the same noise on every hit and every
  // render.
  Noise noise{static_cast<std::uint32_t>(v.seed) * 2654435761u + 12345u};
  float held = noise.Next();
  Svf svf;
  for (int i = 0; i < count; ++i) {
    int at = first + i;
    if (at >= n) {
      if (!wrap) break;
      // A remainder rather than one subtraction, because a long tail may pass the end of a short
      // loop more than once.
      at %= n;
    }
    const float t = static_cast<float>(i) * inv;
    float env;
    if (t < gate) {
      env = Held(v, t);
    } else {
      env = v.release > 0.0f ? heldAtGate * (1.0f - (t - gate) / v.release) : 0.0f;
      // The release only falls, so nothing after this sample could be heard.
      if (env <= 0.0f) break;
    }
    double f = freq;
    // Vibrato bends this sample's pitch alone; `freq` keeps following the sweep.
    if (vib) f *= 1.0 + vibK * std::sin(kTau * v.vibrato * t);
    // The cap keeps Blep's two zones, below dt and above 1 - dt, from overlapping when the pitch
    // passes half the sample rate, as noise, vibrato or a sweep can make it.
    const float dt = std::min(static_cast<float>(f * inv), 0.5f);
    const float p = static_cast<float>(phase);
    float s = 0.0f;
    switch (wave) {
      case Wave::Sine:
        s = std::sin(static_cast<float>(kTau) * p);
        break;
      case Wave::Square: {
        // `q` is the phase counted from the falling edge: with duty 0.25, p = 0.25 gives 0 and p =
        // 0.1 gives 0.85. That edge jumps the other way, hence the opposite sign of its Blep.
        float q = p + 1.0f - v.duty;
        if (q >= 1.0f) q -= 1.0f;
        s = (p < v.duty ? 1.0f : -1.0f) + Blep(p, dt) - Blep(q, dt);
        break;
      }
      case Wave::Saw:
        s = 2.0f * p - 1.0f - Blep(p, dt);
        break;
      case Wave::Triangle:
        // -1 at phase 0, 0 at 0.25 and 1 at 0.5. The value has no jump, so it needs no Blep.
        s = 1.0f - 4.0f * std::fabs(p - 0.5f);
        break;
      case Wave::Noise:
        // Noise holds one random value per cycle, so `freq` sets how often it changes: low values
        // rumble, high ones hiss.
        s = held;
        break;
    }
    phase += f * inv;
    if (phase >= 1.0) {
      // floor() and not a plain 1, since noise faster than the sample rate advances more than one
      // cycle per sample.
      phase -= std::floor(phase);
      if (wave == Wave::Noise) held = noise.Next();
    }
    if (wave == Wave::Noise && f * inv >= 1.0) held = noise.Next();
    if (filter != Filter::None) {
      // Sample 0 falls on a block start, so the coefficients are set before the first Run.
      if (i % kFilterBlock == 0) svf.Set(static_cast<float>(cutoff), v.q, rate);
      s = svf.Run(s, filter);
    }
    // The gain swings between 1 and 1 - tremoloDepth, starting at 1: a depth of 0.4 dips to 0.6
    // halfway through each cycle.
    if (trem)
      s *= 1.0f -
           v.tremoloDepth * (0.5f - 0.5f * std::cos(static_cast<float>(kTau) * v.tremolo * t));
    // Notes are summed without a limit here; Render's last pass brings the peaks back under 1.
    out[static_cast<std::size_t>(at)] += s * env * v.volume;
    freq *= fStep;
    cutoff *= cStep;
  }
}

// Renders one voice over a note of `gate` seconds at `f0`, sweeping as the voice says.
void RenderVoice(const ClipSynth::Voice& v, int first, float gate, float f0, int rate, bool wrap,
                 std::vector<float>& out) {
  Wave wave = Wave::Sine;
  Filter filter = Filter::None;
  WaveOf(v.wave, wave);
  FilterOf(v.filter, filter);
  // The sweep is kept as a ratio so that it follows the note: a voice going from 200 to 100 Hz
  // takes a 440 Hz note down to 220. The cut-off below is in plain hertz and does not follow the
  // pitch.
  const float f1 = v.freqEnd > 0.0f ? f0 * v.freqEnd / v.freq : f0;
  const float c1 = v.cutoffEnd > 0.0f ? v.cutoffEnd : v.cutoff;
  RenderNote(v, wave, filter, first, gate, f0, f1, v.cutoff, c1, rate, wrap, out);
}

void CheckRange(float value, float lo, float hi, const std::string& file, const std::string& record,
                const char* field, const char* what) {
  // NaN compares false with both bounds, so it needs the isfinite test. Both bounds are allowed
  // values.
  if (!std::isfinite(value) || value < lo || value > hi)
    Fail(file, record, field,
         Num(value) + " is out of range: " + what + " " + Num(lo) + ".." + Num(hi));
}

void CheckVoice(const ClipSynth::Voice& v, int rate, float duration, bool inTrack,
                const std::string& file, const std::string& record) {
  const float nyquist = 0.5f * static_cast<float>(rate);
  const float maxS = ClipSynth::kMaxSeconds;
  Wave wave;
  if (!WaveOf(v.wave, wave))
    Fail(file, record, "wave",
         "unknown wave '" + v.wave + "' (sine, square, saw, triangle or noise)");
  Filter filter;
  if (!FilterOf(v.filter, filter))
    Fail(file, record, "filter",
         "unknown filter '" + v.filter + "' (lowpass, highpass, bandpass or none)");
  // Noise may be asked for above the sample rate (white noise); tones must stay below half.
  const float fMax = wave == Wave::Noise ? 1.0e6f : nyquist;
  CheckRange(v.freq, 1.0f, fMax, file, record, "freq", "Hz");
  // Zero stands for no sweep, so it skips the range test; cutoffEnd is treated alike.
  if (v.freqEnd != 0.0f) CheckRange(v.freqEnd, 1.0f, fMax, file, record, "freqEnd", "Hz");
  // Notes in a track are placed by their step, so `start` is not checked there and `duration` is
  // not used.
  if (!inTrack) {
    CheckRange(v.start, 0.0f, maxS, file, record, "start", "seconds");
    if (v.start >= duration)
      Fail(file, record, "start",
           Num(v.start) + " s starts at or after the clip's end (" + Num(duration) + " s)");
  }
  CheckRange(v.length, 0.0f, maxS, file, record, "length", "seconds");
  CheckRange(v.attack, 0.0f, maxS, file, record, "attack", "seconds");
  CheckRange(v.decay, 0.0f, maxS, file, record, "decay", "seconds");
  CheckRange(v.sustain, 0.0f, 1.0f, file, record, "sustain", "level");
  CheckRange(v.release, 0.0f, maxS, file, record, "release", "seconds");
  CheckRange(v.volume, 0.0f, 4.0f, file, record, "volume", "level");
  // Written as a negated condition so that NaN is refused as well.
  if (!(v.duty > 0.0f && v.duty < 1.0f))
    Fail(file, record, "duty", Num(v.duty) + " is out of range: a share strictly between 0 and 1");
  CheckRange(v.cutoff, 10.0f, nyquist, file, record, "cutoff", "Hz");
  if (v.cutoffEnd != 0.0f) CheckRange(v.cutoffEnd, 10.0f, nyquist, file, record, "cutoffEnd", "Hz");
  // The lower bound also keeps the filter's 1 / q finite.
  CheckRange(v.q, 0.1f, 20.0f, file, record, "q", "resonance");
  CheckRange(v.tremolo, 0.0f, 100.0f, file, record, "tremolo", "Hz");
  CheckRange(v.tremoloDepth, 0.0f, 1.0f, file, record, "tremoloDepth", "depth");
  CheckRange(v.vibrato, 0.0f, 100.0f, file, record, "vibrato", "Hz");
  CheckRange(v.vibratoDepth, 0.0f, 12.0f, file, record, "vibratoDepth", "semitones");
}

void CheckMusic(const ClipSynth::Music& m, int rate, const std::string& file,
                const std::string& record) {
  // Tempo and stepsPerBeat must pass before StepSeconds divides by them.
  CheckRange(m.tempo, 20.0f, 400.0f, file, record, "tempo", "beats per minute");
  CheckRange(static_cast<float>(m.beatsPerBar), 1.0f, 16.0f, file, record, "beatsPerBar", "beats");
  CheckRange(static_cast<float>(m.stepsPerBeat), 1.0f, 16.0f, file, record, "stepsPerBeat",
             "steps");
  if (m.tracks.empty()) Fail(file, record, "tracks", "music needs at least one track");
  const int bars = BarCount(m);
  const int stepsPerBar = m.beatsPerBar * m.stepsPerBeat;
  // 8 bars of 16 steps at 0.125 s last 16 s. Checking the length before Sequence runs also bounds
  // the number of notes it expands.
  const float seconds = static_cast<float>(bars * stepsPerBar) * StepSeconds(m);
  if (seconds > ClipSynth::kMaxSeconds)
    Fail(file, record, "tracks",
         Num(seconds) + " s of music is longer than " + Num(ClipSynth::kMaxSeconds) + " s");
  std::vector<NoteEvent> notes;
  for (std::size_t i = 0; i < m.tracks.size(); ++i) {
    const ClipSynth::Track& t = m.tracks[i];
    const std::string trackRecord = record + ".tracks[" + std::to_string(i) + "]";
    if (t.bars.empty()) Fail(file, trackRecord, "bars", "a track needs at least one bar");
    if (t.transpose < -48 || t.transpose > 48)
      Fail(file, trackRecord, "transpose",
           std::to_string(t.transpose) + " is out of range: semitones -48..48");
    CheckVoice(t.voice, rate, 0.0f, true, file, trackRecord + ".voice");
    std::string what;
    std::size_t bar = 0;
    // `bar` indexes the track's own list, so the error names the bar as written even when it is
    // repeated.
    if (!Sequence(t, bars, stepsPerBar, notes, what, bar))
      Fail(file, trackRecord, "bars[" + std::to_string(bar) + "]", what);
    // Tested after transposing: B8 raised by 48 semitones would be far above what any usual rate
    // can carry.
    for (const NoteEvent& note : notes)
      for (float f : note.freqs)
        if (f >= 0.5f * static_cast<float>(rate))
          Fail(file, trackRecord, "transpose",
               "a note of " + Num(f) + " Hz is above half the sample rate");
  }
}

}  // namespace

void ClipSynth::Check(const Recipe& recipe, int rate, const std::string& fileName,
                      const std::string& record) {
  // The rate belongs to the whole file, so its error names no record.
  if (rate < kMinRate || rate > kMaxRate)
    Fail(fileName, "", "rate",
         std::to_string(rate) + " Hz is out of range: " + std::to_string(kMinRate) + ".." +
             std::to_string(kMaxRate));
  CheckRange(recipe.gain, 0.0f, 8.0f, fileName, record, "gain", "level");
  if (recipe.music) {
    // A stated duration is refused rather than ignored, so it cannot disagree with the bars.
    if (recipe.duration != 0.0f)
      Fail(fileName, record, "duration",
           "music takes its length from its bars; leave duration out");
    CheckMusic(*recipe.music, rate, fileName, record + ".music");
  } else {
    if (!(recipe.duration > 0.0f && recipe.duration <= kMaxSeconds))
      Fail(fileName, record, "duration",
           Num(recipe.duration) + " is out of range: seconds above 0, at most " + Num(kMaxSeconds));
    if (recipe.voices.empty()) Fail(fileName, record, "voices", "an effect needs a voice");
  }
  // Comes last because Duration needs a checked length or checked music. Music may have free
  // voices too, and their start is measured against the length of the piece.
  for (std::size_t i = 0; i < recipe.voices.size(); ++i)
    CheckVoice(recipe.voices[i], rate, Duration(recipe), false, fileName,
               record + ".voices[" + std::to_string(i) + "]");
}

float ClipSynth::Duration(const Recipe& recipe) {
  if (!recipe.music) return recipe.duration;
  const Music& m = *recipe.music;
  // Lets Duration be called on an unchecked recipe without dividing by zero; Render then returns
  // no samples.
  if (m.tempo <= 0.0f || m.stepsPerBeat <= 0) return 0.0f;
  return static_cast<float>(BarCount(m) * m.beatsPerBar * m.stepsPerBeat) * StepSeconds(m);
}

std::vector<float> ClipSynth::Render(const Recipe& recipe, int rate) {
  const float duration = Duration(recipe);
  if (!(duration > 0.0f) || rate <= 0) return {};
  const int n = static_cast<int>(std::lround(static_cast<double>(duration) * rate));
  std::vector<float> out(static_cast<std::size_t>(n), 0.0f);
  // Looping music carries its tails round to the start so the seam is not cut; anything else stops
  // at the end of the buffer.
  const bool wrap = recipe.music && recipe.music->loop;

  for (const Voice& v : recipe.voices) {
    const int first = static_cast<int>(std::lround(static_cast<double>(v.start) * rate));
    // With a 1 s clip, a start of 0.2 and a release of 0.3, the voice is held 0.5 s. A release
    // longer than what is left gives a gate of 0.
    const float toEnd = duration - v.start;
    // A voice without its own length is held so that its release ends with the clip.
    const float gate = v.length > 0.0f ? v.length : std::max(0.0f, toEnd - v.release);
    RenderVoice(v, first, gate, v.freq, rate, wrap, out);
  }

  if (recipe.music) {
    const Music& m = *recipe.music;
    const int bars = BarCount(m);
    const int stepsPerBar = m.beatsPerBar * m.stepsPerBeat;
    const float step = StepSeconds(m);
    std::vector<NoteEvent> notes;
    std::string what;
    std::size_t bar = 0;
    for (const Track& t : m.tracks) {
      // Check would have refused such a track; on an unchecked recipe it is left out and the
      // others still play.
      if (t.bars.empty() || !Sequence(t, bars, stepsPerBar, notes, what, bar)) continue;
      for (const NoteEvent& note : notes) {
        // Worked out from the step number each time, so rounding to whole samples does not add up
        // over the piece.
        const int first =
            static_cast<int>(std::lround(static_cast<double>(note.step) * step * rate));
        const float gate =
            t.voice.length > 0.0f ? t.voice.length : static_cast<float>(note.holdSteps) * step;
        if (note.freqs.empty()) {
          RenderVoice(t.voice, first, gate, t.voice.freq, rate, wrap, out);
        } else {
          // Each chord note is rendered in full and added, so a chord is louder than a single note
          // of the same voice.
          for (float f : note.freqs) RenderVoice(t.voice, first, gate, f, rate, wrap, out);
        }
      }
    }
  }

  // Gain, then a soft knee above 0.8 so loud mixes round off instead of clipping hard.
  for (float& s : out) {
    // Up to 0.8 the sample is unchanged; above, tanh squeezes the excess into the last 0.2: 1.2
    // becomes 0.8 + 0.2 * tanh(2), about 0.993. The curve leaves 0.8 with slope 1, so there is no
    // corner, and copysign restores the sign.
    float x = s * recipe.gain;
    const float a = std::fabs(x);
    if (a > 0.8f) x = std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), x);
    s = x;
  }
  return out;
}

std::shared_ptr<AudioClip> ClipSynth::Make(const std::string& name, const Recipe& recipe,
                                           int rate) {
  auto samples = std::make_shared<const std::vector<float>>(Render(recipe, rate));
  return std::make_shared<AudioClip>(name, std::move(samples), 1, rate);
}

ClipSynth::Bank ClipSynth::Read(const std::string& text, const std::string& fileName) {
  JsonReader reader(text, fileName);
  Bank bank;
  const JsonNode* root = reader.Root();
  if (!root) return bank;
  reader.ExpectObject(root);
  // Read before the clips because each clip is checked against this rate; without it the bank
  // keeps its default.
  if (const JsonNode* rate = reader.Member(root, "rate")) {
    reader.path().PushField("rate");
    bank.rate = static_cast<int>(reader.ReadInteger(rate, kMinRate, kMaxRate));
    reader.path().Pop();
  }
  const JsonNode* clips = reader.Member(root, "clips");
  if (!clips) return bank;
  reader.path().PushField("clips");
  reader.ExpectObject(clips);
  reader.path().Pop();
  // Sums the accepted clips only, so a rejected one takes nothing from the file's allowance.
  float seconds = 0.0f;
  for (const auto& [key, node] : reader.Members(clips)) {
    // A failed read leaves its path pushed; each clip starts from a clean one.
    reader.path() = JsonPath();
    reader.path().PushField("clips");
    reader.path().PushKey(*key);
    const std::string record = reader.path().Text();
    Recipe recipe;
    try {
      // Inside the try, so each clip over the limit is reported under its own name and those
      // already read are kept.
      if (bank.recipes.size() >= kMaxClips)
        Fail(fileName, record, "", "more than " + std::to_string(kMaxClips) + " clips in one file");
      JsonRead(reader, node, recipe);
      Check(recipe, bank.rate, fileName, record);
      if (seconds + Duration(recipe) > kMaxTotalSeconds)
        Fail(fileName, record, "",
             "the file's clips would last more than " + Num(kMaxTotalSeconds) + " s together");
      // Must come before the recipe is moved into the bank.
      seconds += Duration(recipe);
      bank.recipes.emplace(*key, std::move(recipe));
    } catch (const DataError& e) {
      bank.errors.push_back(e);
    }
  }
  reader.path() = JsonPath();
  return bank;
}

}  // namespace swarm
