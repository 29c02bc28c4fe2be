/*
 * Turns the page's query string into a WebOptions. Parse cuts it at each '&', splits every part at
 * its first '=' and only then decodes the two halves, so an escaped %26 or %3D stays inside its
 * value. It stops at the first bad value, and options set before that point keep what they were
 * given.
 */
#include "apps/web/WebOptions.h"

#include <cstdlib>

namespace swarm {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// application/x-www-form-urlencoded: '+' is a space, %XX a byte.
std::string Decode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
      // "%2D" gives 2 * 16 + 13 = 45, which is '-'. A '%' without two hex digits after it is kept
      // as typed.
      out += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::string word;
  for (char c : s) {
    if (c == ' ') {
      // Leading, trailing and doubled spaces make no empty words.
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace

bool WebOptions::Parse(const std::string& query, WebOptions& o, std::string& error) {
  std::size_t start = !query.empty() && query[0] == '?' ? 1 : 0;
  while (start < query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string part = query.substr(start, end - start);
    start = end + 1;
    const std::size_t eq = part.find('=');
    const std::string name = Decode(part.substr(0, eq));
    const std::string value = eq == std::string::npos ? "" : Decode(part.substr(eq + 1));
    if (name == "level") {
      char* rest = nullptr;
      const long level = std::strtol(value.c_str(), &rest, 10);
      // An empty value needs its own test, since strtol leaves `rest` at the terminator for it
      // too. A number too large for a long comes back as LONG_MAX and fails the upper limit.
      if (value.empty() || *rest != '\0' || level < 0 || level > 1000000) {
        error = "level: not a level index (0 and up): " + value;
        return false;
      }
      o.level = static_cast<int>(level);
    } else if (name == "test") {
      // The name alone is enough: test=0 sets it as well.
      o.test = true;
    } else if (name == "hold") {
      o.hold = true;
    } else if (name == "memory-store") {
      o.memoryStore = true;
    } else if (name == "bench-render") {
      o.benchRender = true;
    } else if (name == "sim") {
      o.sim = Words(value);
      if (o.sim.empty()) {
        error = "sim: no arguments (for example sim=run --level 0 --seconds 10 --seed 1)";
        return false;
      }
    }
  }
  return true;
}

}  // namespace swarm
