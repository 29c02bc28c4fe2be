/*
 * Stores preferences as tagged text in a key-value web storage, one prefixed entry per key.
 * Loading walks the stored keys, strips the prefix and decodes each text into the caller's map. A
 * commit sends each removal or write through Apply, which notes the earlier content in an undo
 * list, and Rollback replays that list when a later step fails. Failures leave their text in
 * lastError_, which a later success does not clear.
 */
#include "engine/store/WebStoragePrefsBackend.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/store/WebStorage.h"

namespace swarm {

WebStoragePrefsBackend::WebStoragePrefsBackend(std::unique_ptr<WebStorage> storage,
                                               std::string prefix)
    : storage_(std::move(storage)), prefix_(std::move(prefix)) {}

// Defined here because the header only forward-declares WebStorage, and unique_ptr needs the
// complete type to delete it.
WebStoragePrefsBackend::~WebStoragePrefsBackend() = default;

std::string WebStoragePrefsBackend::Describe() const {
  return storage_ ? storage_->Describe() : "no web storage";
}

std::string WebStoragePrefsBackend::Encode(const PrefValue& v) {
  switch (v.kind) {
    case PrefKind::Int:
      return "i:" + std::to_string(v.intValue);
    case PrefKind::Float: {
      // Nine significant digits bring every float back to the same bits; strtof reads the
      // "inf" and "nan" that %g writes for the others.
      char text[32];
      // For example, 0.1f is stored as "f:0.100000001".
      std::snprintf(text, sizeof text, "f:%.9g", static_cast<double>(v.floatValue));
      return text;
    }
    case PrefKind::String:
      return "s:" + v.stringValue;
  }
  return "";
}

bool WebStoragePrefsBackend::Decode(const std::string& text, PrefValue& out, std::string& why) {
  // The size test comes first so that both index reads stay in range. A bare "s:" passes and
  // decodes to an empty string.
  if (text.size() < 2 || text[1] != ':' || (text[0] != 'i' && text[0] != 'f' && text[0] != 's')) {
    why = "not an i:, f: or s: value";
    return false;
  }
  const std::string body = text.substr(2);
  if (text[0] == 's') {
    out = PrefValue::String(body);
    return true;
  }
  const char* begin = body.c_str();
  char* end = nullptr;
  // strtoll and strtof set errno on a range error but do not reset it on success, so a stale
  // ERANGE would reject a good number.
  errno = 0;
  if (text[0] == 'i') {
    // With an empty body, end stays null; the body.empty() test below short-circuits before it is
    // dereferenced. Parsing as long long lets 2147483648 arrive intact and fail the int range
    // check, while "12x" fails because end stops at the x.
    const long long v = body.empty() ? 0 : std::strtoll(begin, &end, 10);
    if (body.empty() || *end != '\0' || errno == ERANGE || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
      why = "\"" + body + "\" is not a whole number that fits an int";
      return false;
    }
    out = PrefValue::Int(static_cast<int>(v));
    return true;
  }
  // A stored "inf" parses without ERANGE and is accepted, whereas "1e99" becomes infinity with
  // ERANGE and is refused.
  const float v = body.empty() ? 0.0f : std::strtof(begin, &end);
  // ERANGE on underflow is fine (a denormal or zero); an overflow to infinity is not.
  if (body.empty() || *end != '\0' || (std::isinf(v) && errno == ERANGE)) {
    why = "\"" + body + "\" is not a float";
    return false;
  }
  out = PrefValue::Float(v);
  return true;
}

// Returns false when the key list or some entry could not be read, though the readable entries are
// still added to out. An entry that does not decode only logs a warning and leaves the result
// alone.
bool WebStoragePrefsBackend::LoadAll(PrefMap& out) {
  std::string error = "there is no web storage here";
  std::optional<std::vector<std::string>> keys;
  if (storage_) keys = storage_->Keys(error);
  if (!keys) {
    lastError_ = Describe() + " cannot be read: " + error;
    Debug::LogError("PlayerPrefs: " + lastError_ + "; every preference starts at its default");
    return false;
  }
  bool ok = true;
  error.clear();
  for (const std::string& entry : *keys) {
    if (entry.compare(0, prefix_.size(), prefix_) != 0) continue;
    const std::string key = entry.substr(prefix_.size());
    std::optional<std::string> text = storage_->Get(entry, error);
    if (!text) {
      // Gone since the key list was read (another tab cleared it), or unreadable.
      if (!error.empty()) {
        lastError_ = "reading \"" + key + "\": " + error;
        Debug::LogError("PlayerPrefs: " + lastError_ + " (" + Describe() + ")");
        ok = false;
      }
      // Get tells an absent key from a failure only by error, so old text must not reach the next
      // entry.
      error.clear();
      continue;
    }
    PrefValue value;
    std::string why;
    if (Decode(*text, value, why)) {
      out[key] = std::move(value);
    } else {
      Debug::LogWarning("PlayerPrefs: ignoring stored key \"" + key + "\" in " + Describe() + ": " +
                        why +
                        " (the default is used; the entry stays until the key is "
                        "written)");
    }
  }
  return ok;
}

// Makes one change, where a null value means removal. The old content is read first, and the undo
// record is added only after the change succeeds, so Rollback never touches the entry that failed.
// Requires a non-null storage_, which Commit checks.
bool WebStoragePrefsBackend::Apply(const std::string& entry, const PrefValue* value,
                                   std::vector<Undo>& undo) {
  std::string error;
  std::optional<std::string> previous = storage_->Get(entry, error);
  if (!error.empty()) {
    lastError_ = "reading \"" + entry + "\": " + error;
    return false;
  }
  const bool done = value != nullptr ? storage_->Set(entry, Encode(*value), error)
                                     : storage_->Remove(entry, error);
  if (!done) {
    lastError_ = (value != nullptr ? "writing \"" : "removing \"") + entry + "\": " + error;
    return false;
  }
  undo.push_back({entry, std::move(previous)});
  return true;
}

// Runs newest first because one entry can be recorded twice. If "i:1" is cleared and then set to
// "i:2", the list holds "i:1" and then nullopt; going backwards removes the new value and then
// restores "i:1".
void WebStoragePrefsBackend::Rollback(std::vector<Undo>& undo) {
  for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
    std::string error;
    // Putting back an old value frees the room the new one took, so this can only fail when
    // the storage went away altogether; then nothing more can be done about it.
    if (it->previous)
      storage_->Set(it->entry, *it->previous, error);
    else
      storage_->Remove(it->entry, error);
  }
  undo.clear();
}

bool WebStoragePrefsBackend::Commit(bool clearAll, const std::vector<PrefChange>& changes) {
  if (!storage_) {
    lastError_ = "there is no web storage here";
    return false;
  }
  std::vector<Undo> undo;
  // Clearing precedes the changes, so values set in the same commit survive it.
  if (clearAll) {
    std::string error;
    std::optional<std::vector<std::string>> keys = storage_->Keys(error);
    if (!keys) {
      lastError_ = Describe() + " cannot be read: " + error;
      return false;
    }
    for (const std::string& entry : *keys) {
      if (entry.compare(0, prefix_.size(), prefix_) != 0) continue;
      if (!Apply(entry, nullptr, undo)) {
        Rollback(undo);
        return false;
      }
    }
  }
  for (const PrefChange& c : changes) {
    if (!Apply(prefix_ + std::string(c.key), c.value, undo)) {
      Rollback(undo);
      return false;
    }
  }
  return true;
}

}  // namespace swarm
