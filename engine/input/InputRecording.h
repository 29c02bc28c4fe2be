#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/store/PrefValue.h"

namespace swarm {

// A run as it can be played again: what it started from and every input event with the frame
// it was queued before. Frames count the scene's ticks from 0; an event of frame F was queued
// after F ticks, so playing it back means queuing it right before tick F.
//
// The file is JSON:
//   {"replay": 1, "build": "3f2a9c1d0b7e", "source": "sim", "seed": 7, "level": 0, "locale": "",
//    "frameTime": 0.016666..., "frames": 5120, "screen": [1080, 1920],
//    "store": [["key", kind, value], ...],
//    "events": [[frame, "down"|"move"|"up"|"cancel", x, y, fingerId] | [frame, "key", code, 1|0]]}
// Floats are written with every digit they need, so they read back to the same bits.
struct InputRecording {
  struct Event {
    int frame = 0;
    InputEvent input;
  };

  std::string build;
  std::string source;  // the front end that recorded it: "sim" or "desktop"
  int seed = 0;
  int level = 0;
  std::string locale;  // what every Locale reported ("de_DE"), empty for the environment's
  float frameTime = 1.0f / 60.0f;
  int frames = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<std::pair<std::string, PrefValue>> store;  // the store's values at the start
  std::vector<Event> events;                             // in the order queued

  // Writes the file; false with the reason in `error`.
  bool Save(const std::string& path, std::string& error) const;
  // Reads the file; false with what is wrong in `error` (the path, and the field or event at
  // fault). A file from another build (not `thisBuild`) is refused, naming both builds.
  static bool Load(const std::string& path, const std::string& thisBuild, InputRecording& out,
                   std::string& error);

  // Copies every value the store holds now into `store`.
  void CaptureStore();
  // Empties the store (in memory) and puts `store` in it, so a run starts from these values.
  void RestoreStore() const;
};

// Appends every queued input event, stamped with the frame the driver sets, to a recording
// while it lives.
class InputRecorder {
 public:
  explicit InputRecorder(InputRecording& into);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // The frame stamped on events queued from now on (the ticks done so far).
  void SetFrame(int frame) { frame_ = frame; }

 private:
  InputRecording& into_;
  int frame_ = 0;
};

// Feeds a recording's events back: Queue(F) queues every event of frame F, to be called right
// before tick F.
class InputPlayback {
 public:
  explicit InputPlayback(const InputRecording& from) : from_(from) {}
  void Queue(int frame);

 private:
  const InputRecording& from_;
  std::size_t next_ = 0;
};

}  // namespace swarm
