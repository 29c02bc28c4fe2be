/*
 * In the browser build, key and value operations on local storage pass through one JavaScript
 * function, whose text reply is decoded in one C++ helper into a result or an error message. In
 * other builds the factory returns null.
 */
#include "engine/store/WebStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

// Each call hands back a malloc'ed UTF-8 text for C++ to free: the result, or for a failure the
// browser's message behind a '!' (values start with '=' so the two cannot be confused). Reading
// window.localStorage itself can throw (storage switched off, a sandboxed frame).
// clang-format off
EM_JS(char*, swarm_storage_call, (int op, const char* key, const char* value), {
  try {
    const s = window.localStorage;
    const k = op === 0 ? null : UTF8ToString(key);
    let out = "=";
    if (op === 0) {
      const keys = [];
      for (let i = 0; i < s.length; ++i) keys.push(s.key(i));
      // JSON keeps the keys apart whatever characters they contain.
      out += JSON.stringify(keys);
    } else if (op === 1) {
      const v = s.getItem(k);
      // An empty reply means the key is absent, while a stored empty string comes back as "=".
      out = v === null ? "" : "=" + v;
    } else if (op === 2) {
      s.setItem(k, UTF8ToString(value));
    } else {
      s.removeItem(k);
    }
    return allocateUTF8(out);
  } catch (e) {
    return allocateUTF8("!" + (e && e.name ? e.name + ": " : "") + (e && e.message ? e.message : String(e)));
  }
});
// clang-format on

namespace swarm {
namespace {

class BrowserLocalStorage final : public WebStorage {
 public:
  // Parsing is told not to throw, so malformed text yields a value that is not an array and ends
  // as an error.
  std::optional<std::vector<std::string>> Keys(std::string& error) override {
    std::string out;
    if (!Call(0, nullptr, nullptr, out, error)) return std::nullopt;
    const nlohmann::json keys = nlohmann::json::parse(out, nullptr, false);
    if (!keys.is_array()) {
      error = "the key list could not be read";
      return std::nullopt;
    }
    std::vector<std::string> result;
    for (const auto& k : keys)
      if (k.is_string()) result.push_back(k.get<std::string>());
    return result;
  }
  // Returns no value both for a missing key and for a failure; only a failure writes to error.
  std::optional<std::string> Get(const std::string& key, std::string& error) override {
    std::string out;
    bool present = false;
    if (!Call(1, key.c_str(), nullptr, out, error, &present) || !present) return std::nullopt;
    return out;
  }
  bool Set(const std::string& key, const std::string& value, std::string& error) override {
    std::string out;
    return Call(2, key.c_str(), value.c_str(), out, error);
  }
  bool Remove(const std::string& key, std::string& error) override {
    std::string out;
    return Call(3, key.c_str(), nullptr, out, error);
  }
  std::string Describe() const override { return "the browser's local storage"; }

 private:
  // Copies the reply, frees it, then decides by the first character: "=abc" gives out "abc", and
  // "!" fails with the rest as the message. A null reply is treated as a failure too.
  static bool Call(int op, const char* key, const char* value, std::string& out, std::string& error,
                   bool* present = nullptr) {
    char* raw = swarm_storage_call(op, key, value);
    const std::string text = raw != nullptr ? raw : "!no answer";
    std::free(raw);
    if (!text.empty() && text[0] == '!') {
      error = text.substr(1);
      return false;
    }
    if (present != nullptr) *present = !text.empty();
    out = text.empty() ? "" : text.substr(1);
    return true;
  }
};

}  // namespace

std::unique_ptr<WebStorage> WebStorage::Local() {
  return std::make_unique<BrowserLocalStorage>();
}

}  // namespace swarm

#else

namespace swarm {

std::unique_ptr<WebStorage> WebStorage::Local() {
  // Callers outside the browser build must expect null.
  return nullptr;
}

}  // namespace swarm

#endif
