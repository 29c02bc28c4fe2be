#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/JsonRecord.h"

namespace swarm {

class AudioClip;

// Renders sound recipes into mono PCM clips, so the game ships no recorded samples. A recipe is
// a few voices (an oscillator with a pitch sweep, an ADSR envelope, an optional filter and
// tremolo/vibrato), and for music a small step sequencer that plays tracks of notes in bars.
// Rendering is deterministic: the same recipe and rate give the same samples, bit for bit.
//
// A recipe file is a JSON object: {"rate": 22050, "clips": {"<name>": <Recipe>, ...}} (other
// top-level keys are left to the caller).
class ClipSynth {
 public:
  // One sounding oscillator.
  struct Voice {
    // "sine", "square", "saw", "triangle" or "noise". Noise with a frequency below the sample
    // rate is sample-and-hold noise at that rate (the lower, the rougher); at or above it, white.
    std::string wave = "sine";
    float freq = 440.0f;        // Hz at the start
    float freqEnd = 0.0f;       // Hz at the end of the voice (exponential sweep); 0: no sweep
    float start = 0.0f;         // seconds into the clip (effects); ignored inside a music track
    float length = 0.0f;        // seconds the voice is held; 0: to the clip's end, or the note's
    float attack = 0.005f;      // seconds
    float decay = 0.05f;        // seconds
    float sustain = 1.0f;       // level after the decay, 0..1
    float release = 0.05f;      // seconds after the hold, fading to silence
    float volume = 0.5f;        // 0..4
    float duty = 0.5f;          // square: share of the period spent high, (0, 1)
    std::string filter;         // "", "lowpass", "highpass" or "bandpass"
    float cutoff = 2000.0f;     // Hz at the start
    float cutoffEnd = 0.0f;     // Hz at the end (exponential sweep); 0: no sweep
    float q = 0.707f;           // filter resonance, 0.1..20
    float tremolo = 0.0f;       // Hz of the volume wobble; 0: none
    float tremoloDepth = 0.0f;  // 0..1
    float vibrato = 0.0f;       // Hz of the pitch wobble; 0: none
    float vibratoDepth = 0.0f;  // semitones, 0..12
    int seed = 1;               // noise

    template <class V>
    void Fields(V& v) {
      v("wave", wave);
      v("freq", freq);
      v("freqEnd", freqEnd);
      v("start", start);
      v("length", length);
      v("attack", attack);
      v("decay", decay);
      v("sustain", sustain);
      v("release", release);
      v("volume", volume);
      v("duty", duty);
      v("filter", filter);
      v("cutoff", cutoff);
      v("cutoffEnd", cutoffEnd);
      v("q", q);
      v("tremolo", tremolo);
      v("tremoloDepth", tremoloDepth);
      v("vibrato", vibrato);
      v("vibratoDepth", vibratoDepth);
      v("seed", seed);
    }
  };

  // A sequencer track: its voice plays the notes of the bars. A bar is one string of
  // space-separated steps, exactly beatsPerBar × stepsPerBeat of them. A step is a note ("C4",
  // "F#3", "Bb2"), a chord of notes joined by '+' ("C3+E3+G3"), "x" (the voice's own `freq`,
  // for drums), "." (rest) or "-" (holds the note before it one more step). The voice's freqEnd
  // sweeps each note by the same ratio as freq→freqEnd; a voice `length` fixes every note's
  // hold. Tracks with fewer bars than the longest repeat theirs.
  struct Track {
    Voice voice;
    std::vector<std::string> bars;
    int transpose = 0;  // semitones added to every note

    template <class V>
    void Fields(V& v) {
      v("voice", voice);
      v("bars", bars, JsonCount{0, 4096});
      v("transpose", transpose);
    }
  };

  struct Music {
    float tempo = 120.0f;  // beats per minute
    int beatsPerBar = 4;
    int stepsPerBeat = 2;
    // Notes still sounding at the end ring on from the start, so the clip loops without a seam.
    bool loop = true;
    std::vector<Track> tracks;

    template <class V>
    void Fields(V& v) {
      v("tempo", tempo);
      v("beatsPerBar", beatsPerBar);
      v("stepsPerBeat", stepsPerBeat);
      v("loop", loop);
      v("tracks", tracks, JsonCount{0, 32});
    }
  };

  struct Recipe {
    // Seconds; required for effects. Music takes its length from its bars (leave it 0).
    float duration = 0.0f;
    float gain = 1.0f;  // on the mix, before the soft limiter
    std::vector<Voice> voices;
    std::optional<Music> music;

    template <class V>
    void Fields(V& v) {
      v("duration", duration);
      v("gain", gain);
      v("voices", voices, JsonCount{0, 64});
      v("music", music);
    }
  };

  // The readable recipes of a file, and one error for each clip that is not.
  struct Bank {
    int rate = 22050;
    std::map<std::string, Recipe> recipes;
    std::vector<DataError> errors;
  };

  static constexpr int kMinRate = 8000;
  static constexpr int kMaxRate = 96000;
  static constexpr float kMaxSeconds = 60.0f;
  // A file renders at most this many clips and seconds in all (about 50 MB at 22050 Hz); the
  // clips past either are left out with an error.
  static constexpr std::size_t kMaxClips = 256;
  static constexpr float kMaxTotalSeconds = 600.0f;

  // Reads a recipe file. A clip whose recipe is wrong (a value of the wrong type, an unknown
  // wave or note, a value out of range) is left out with a DataError naming the file, the
  // clip's record and the field; the other clips are kept. Throws DataError when the file as a
  // whole is unreadable (malformed JSON, "clips" not an object, a bad "rate").
  static Bank Read(const std::string& text, const std::string& fileName);

  // Throws DataError (file, record, field) for a recipe that cannot be rendered at `rate`.
  static void Check(const Recipe& recipe, int rate, const std::string& fileName,
                    const std::string& record);

  // Seconds the rendered clip lasts.
  static float Duration(const Recipe& recipe);
  // The recipe's mono samples in [-1, 1] at `rate` Hz: round(Duration × rate) of them. The
  // recipe must have passed Check.
  static std::vector<float> Render(const Recipe& recipe, int rate);
  // A clip named `name` holding the rendered samples.
  static std::shared_ptr<AudioClip> Make(const std::string& name, const Recipe& recipe, int rate);
};

}  // namespace swarm
