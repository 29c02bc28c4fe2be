/*
 * Turns a recorded run into JSON and back, and ties a recording to the live input queue and the
 * preference store. Loading parses the text, then checks it field by field into a fresh recording
 * and stops at the first fault with its reason. While recording, an observer appends queued events
 * stamped with the driver's current frame; in playback a forward-moving cursor queues them again.
 * Playback relies on events lying in non-decreasing frame order, which loading enforces.
 */
#include "engine/input/InputRecording.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/store/PlayerPrefs.h"

namespace swarm {
namespace {

using Json = nlohmann::json;

constexpr int kFormat = 1;
// The position in this list is the numeric PointerAction: EventJson indexes by it and ReadEvent
// casts the index back, so the order must match the enum.
constexpr const char* kActions[] = {"down", "move", "up", "cancel"};
// A day of frames at 60 a second is far past any run; more is a damaged file.
constexpr int kMaxFrames = 60 * 60 * 60 * 24;

// The second element tells the reader which shape follows: a key event has four elements, a
// pointer event five.
Json EventJson(const InputRecording::Event& e) {
  if (e.input.isKey)
    return Json::array({e.frame, "key", static_cast<int>(e.input.key), e.input.keyDown ? 1 : 0});
  return Json::array({e.frame, kActions[static_cast<int>(e.input.action)], e.input.x, e.input.y,
                      e.input.fingerId});
}

// Reads the file's fields; every refusal names the field (or event) and what it holds.
class Reader {
 public:
  // Keeps references only, so the document and the error string must outlive the reader.
  Reader(const Json& doc, std::string& error) : doc_(doc), error_(error) {}

  // The range is tested on the JSON number before get<int> narrows it; `out` is written only on
  // success.
  bool Int(const char* key, int min, int max, int& out) {
    const Json* v = Field(key);
    if (v == nullptr) return false;
    if (!v->is_number_integer() || *v < min || *v > max)
      return Fail(std::string("\"") + key + "\" is " + v->dump() + ", not a whole number from " +
                  std::to_string(min) + " to " + std::to_string(max));
    out = v->get<int>();
    return true;
  }
  bool Text(const char* key, std::string& out) {
    const Json* v = Field(key);
    if (v == nullptr) return false;
    if (!v->is_string())
      return Fail(std::string("\"") + key + "\" is " + v->dump() + ", not a text");
    out = v->get<std::string>();
    return true;
  }
  bool Array(const char* key, const Json*& out) {
    out = Field(key);
    if (out == nullptr) return false;
    if (!out->is_array()) return Fail(std::string("\"") + key + "\" is not a list");
    return true;
  }
  // The result is false in every case, so a caller can set the reason and leave in one return
  // statement.
  bool Fail(const std::string& why) {
    error_ = why;
    return false;
  }
  // Returns a pointer into the document, or null with the error already set, so callers just pass
  // the failure on.
  const Json* Field(const char* key) {
    const auto it = doc_.find(key);
    if (it == doc_.end()) {
      Fail(std::string("no \"") + key + "\"");
      return nullptr;
    }
    return &*it;
  }

 private:
  const Json& doc_;
  std::string& error_;
};

bool FiniteNumber(const Json& v) {
  return v.is_number() && std::isfinite(v.get<double>());
}

bool ReadEvent(const Json& j, int frames, int previous, InputRecording::Event& out,
               std::string& why) {
  // The size test comes first because indexing a const JSON array past its end is undefined; four
  // elements cover the shorter, key form.
  if (!j.is_array() || j.size() < 4 || !j[0].is_number_integer() || !j[1].is_string()) {
    why = "is not [frame, kind, ...]";
    return false;
  }
  out.frame = j[0].get<int>();
  // Frames may repeat but not go back: with `previous` 4 and `frames` 10, frames 4 to 9 pass.
  // InputPlayback::Queue stops at the first later event, so an out-of-order one would be held
  // back.
  if (j[0] < previous || j[0] >= frames) {
    why = "has frame " + j[0].dump() + ", outside " + std::to_string(previous) + " to " +
          std::to_string(frames - 1);
    return false;
  }
  const std::string kind = j[1].get<std::string>();
  if (kind == "key") {
    if (j.size() != 4 || !j[2].is_number_integer() || j[2] <= 0 || j[2] > 0xffff ||
        !j[3].is_number_integer() || (j[3] != 0 && j[3] != 1)) {
      why = "is not [frame, \"key\", code, 1|0]";
      return false;
    }
    out.input.isKey = true;
    out.input.key = static_cast<KeyCode>(j[2].get<int>());
    out.input.keyDown = j[3] == 1;
    return true;
  }
  // The matching index becomes the action, the reverse of the lookup in EventJson.
  for (int a = 0; a < 4; ++a) {
    if (kind != kActions[a]) continue;
    if (j.size() != 5 || !FiniteNumber(j[2]) || !FiniteNumber(j[3]) || !j[4].is_number_integer()) {
      why = "is not [frame, \"" + kind + "\", x, y, fingerId]";
      return false;
    }
    out.input.action = static_cast<PointerAction>(a);
    out.input.x = j[2].get<float>();
    out.input.y = j[3].get<float>();
    out.input.fingerId = j[4].get<int>();
    return true;
  }
  why = "has the unknown kind " + j[1].dump();
  return false;
}

// The stored kind and the JSON type must agree. A Float also accepts a number written without a
// fraction, such as 3, while an Int refuses 3.0.
bool ReadStoreValue(const Json& j, std::pair<std::string, PrefValue>& out, std::string& why) {
  if (!j.is_array() || j.size() != 3 || !j[0].is_string() || !j[1].is_number_integer()) {
    why = "is not [key, kind, value]";
    return false;
  }
  out.first = j[0].get<std::string>();
  const int kind = j[1].get<int>();
  const Json& v = j[2];
  if (kind == static_cast<int>(PrefKind::Int) && v.is_number_integer() && v >= INT32_MIN &&
      v <= INT32_MAX) {
    out.second = PrefValue::Int(v.get<int>());
  } else if (kind == static_cast<int>(PrefKind::Float) && FiniteNumber(v)) {
    out.second = PrefValue::Float(v.get<float>());
  } else if (kind == static_cast<int>(PrefKind::String) && v.is_string()) {
    out.second = PrefValue::String(v.get<std::string>());
  } else {
    why = "(\"" + out.first + "\") holds " + v.dump() + ", not a value of kind " + j[1].dump();
    return false;
  }
  return true;
}

// Fills `r` as it goes, so after a failure it may be half filled; Load passes a local one for that
// reason.
bool ReadDocument(const Json& doc, const std::string& thisBuild, InputRecording& r,
                  std::string& error) {
  if (!doc.is_object()) return Reader(doc, error).Fail("not a replay (no JSON object)");
  Reader read(doc, error);
  int format = 0;
  if (!read.Int("replay", 1, 1000, format)) return false;
  if (format != kFormat)
    return read.Fail("replay format " + std::to_string(format) + "; this build reads format " +
                     std::to_string(kFormat));
  // Format and build are checked before the remaining fields, so a file from another build is
  // refused for that and not for some field that differs.
  if (!read.Text("build", r.build)) return false;
  if (r.build != thisBuild)
    return read.Fail("recorded by build " + r.build + ", and this is build " + thisBuild +
                     "; a replay plays back only on the build that recorded it");
  double frameTime = 0.0;
  const Json* ft = read.Field("frameTime");
  if (ft == nullptr) return false;
  // The assignment sits inside the condition and runs only once the value is known to be a finite
  // number.
  if (!FiniteNumber(*ft) || (frameTime = ft->get<double>()) < 0.001 || frameTime > 1.0)
    return read.Fail("\"frameTime\" is " + ft->dump() +
                     ", not a number of seconds from 0.001 to 1");
  r.frameTime = ft->get<float>();
  const Json* screen = nullptr;
  const Json* store = nullptr;
  const Json* events = nullptr;
  // The chain stops at the first failure, which keeps that field's message in `error`. `frames`
  // must be read before the event loop, which uses it as the upper bound.
  if (!read.Text("source", r.source) || !read.Text("locale", r.locale) ||
      !read.Int("seed", INT32_MIN, INT32_MAX, r.seed) || !read.Int("level", -1, 100000, r.level) ||
      !read.Int("frames", 1, kMaxFrames, r.frames) || !read.Array("screen", screen) ||
      !read.Array("store", store) || !read.Array("events", events))
    return false;
  if (screen->size() != 2 || !(*screen)[0].is_number_integer() ||
      !(*screen)[1].is_number_integer() || (*screen)[0] < 0 || (*screen)[1] < 0 ||
      (*screen)[0] > 100000 || (*screen)[1] > 100000)
    return read.Fail("\"screen\" is " + screen->dump() + ", not [width, height]");
  r.screenWidth = (*screen)[0].get<int>();
  r.screenHeight = (*screen)[1].get<int>();
  std::string why;
  for (std::size_t i = 0; i < store->size(); ++i) {
    std::pair<std::string, PrefValue> value;
    if (!ReadStoreValue((*store)[i], value, why))
      return read.Fail("store value " + std::to_string(i) + " " + why);
    r.store.push_back(std::move(value));
  }
  // Starting from 0 also refuses negative frames on the first event.
  int previous = 0;
  for (std::size_t i = 0; i < events->size(); ++i) {
    InputRecording::Event e;
    if (!ReadEvent((*events)[i], r.frames, previous, e, why))
      return read.Fail("event " + std::to_string(i) + " " + why);
    previous = e.frame;
    r.events.push_back(e);
  }
  return true;
}

}  // namespace

bool InputRecording::Save(const std::string& path, std::string& error) const {
  Json doc = Json::object();
  doc["replay"] = kFormat;
  doc["build"] = build;
  doc["source"] = source;
  doc["seed"] = seed;
  doc["level"] = level;
  doc["locale"] = locale;
  // Widening a float to double is exact, and the JSON library prints enough digits to restore that
  // double, so reading it back as float gives the same value.
  doc["frameTime"] = frameTime;
  doc["frames"] = frames;
  doc["screen"] = Json::array({screenWidth, screenHeight});
  Json values = Json::array();
  for (const auto& [key, v] : store) {
    Json value = v.kind == PrefKind::Int     ? Json(v.intValue)
                 : v.kind == PrefKind::Float ? Json(v.floatValue)
                                             : Json(v.stringValue);
    values.push_back(Json::array({key, static_cast<int>(v.kind), value}));
  }
  doc["store"] = std::move(values);
  Json list = Json::array();
  for (const Event& e : events) list.push_back(EventJson(e));
  doc["events"] = std::move(list);

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << doc.dump() << '\n';
  // Closing flushes the buffer, so a write that fails only at that point still shows in the stream
  // state tested next.
  file.close();
  if (!file) {
    error = "cannot write the replay " + path;
    return false;
  }
  return true;
}

bool InputRecording::Load(const std::string& path, const std::string& thisBuild,
                          InputRecording& out, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the replay " + path;
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions turned off, bad text yields a discarded value instead of a throw.
  const Json doc = Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    error = "the replay " + path + " is not JSON (damaged or cut short)";
    return false;
  }
  // Everything is read into a local recording and moved at the end, so a refused file leaves `out`
  // untouched.
  InputRecording r;
  std::string why;
  if (!ReadDocument(doc, thisBuild, r, why)) {
    error = "the replay " + path + ": " + why;
    return false;
  }
  out = std::move(r);
  return true;
}

void InputRecording::CaptureStore() {
  store.clear();
  PlayerPrefs::ForEach(
      [&](const std::string& key, const PrefValue& value) { store.emplace_back(key, value); });
}

// The switch to memory precedes the first write, so the recorded values land in the emptied memory
// store. A kind that is neither Int nor Float is taken as a string, as in Save.
void InputRecording::RestoreStore() const {
  PlayerPrefs::UseMemory();
  for (const auto& [key, v] : store) {
    if (v.kind == PrefKind::Int)
      PlayerPrefs::SetInt(key, v.intValue);
    else if (v.kind == PrefKind::Float)
      PlayerPrefs::SetFloat(key, v.floatValue);
    else
      PlayerPrefs::SetString(key, v.stringValue);
  }
}

// The callback captures `this` and reads frame_ when an event arrives, so the driver must call
// SetFrame before events of a new frame are queued. The recording must outlive the recorder.
InputRecorder::InputRecorder(InputRecording& into) : into_(into) {
  Input::ObserveQueue([this](const InputEvent& e) { into_.events.push_back({frame_, e}); });
}

// Removes the callback, which would otherwise go on using a destroyed recorder.
InputRecorder::~InputRecorder() {
  Input::ObserveQueue({});
}

// Sends everything up to `frame` that is still waiting. With events at frames 3, 3 and 5, Queue(3)
// sends two, Queue(4) none and Queue(5) the last. The cursor does not rewind, so replaying from
// the start takes a new InputPlayback.
void InputPlayback::Queue(int frame) {
  while (next_ < from_.events.size() && from_.events[next_].frame <= frame)
    Input::Queue(from_.events[next_++].input);
}

}  // namespace swarm
