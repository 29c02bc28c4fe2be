#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace swarm {

// A text store shaped like the browser's Web Storage (window.localStorage): string keys to
// string values, each write applied at once, with no transactions. Every call may fail (storage
// turned off by the user, a private window, the quota used up); a failure says why in `error`.
class WebStorage {
 public:
  virtual ~WebStorage() = default;

  // Every key held; nullopt when the storage cannot be read at all.
  virtual std::optional<std::vector<std::string>> Keys(std::string& error) = 0;
  // The value of `key`; nullopt when it is absent, or on a failure (then `error` is set).
  virtual std::optional<std::string> Get(const std::string& key, std::string& error) = 0;
  virtual bool Set(const std::string& key, const std::string& value, std::string& error) = 0;
  virtual bool Remove(const std::string& key, std::string& error) = 0;
  // For log lines ("the browser's local storage").
  virtual std::string Describe() const = 0;

  // The page's window.localStorage in the browser build; null in a native build.
  static std::unique_ptr<WebStorage> Local();
};

}  // namespace swarm
