#include "engine/data/JsonText.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/data/JsonPath.h"
#include "engine/data/NumberText.h"

namespace swarm {
namespace {

using Json = nlohmann::json;

// nlohmann reports the count of bytes read; editors want a line and a column in characters.
std::string Position(const std::string& text, std::size_t bytesRead) {
  std::size_t limit = bytesRead < text.size() ? bytesRead : text.size();
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < limit; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  std::size_t column = 0;
  for (std::size_t i = lineStart; i < limit; ++i) {
    // UTF-8 continuation bytes do not start a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
  }
  column += bytesRead - limit;  // the end of the text counts as one more character
  return "line " + NumberText::Int(static_cast<long long>(line)) + ", column " +
         NumberText::Int(static_cast<long long>(column));
}

// nlohmann's what() starts with "[json.exception.parse_error.101] parse error at line 1,
// column 2: "; keep only the part that says what was wrong.
std::string Reason(const char* what) {
  std::string text = what;
  std::size_t start = text.find("parse error");
  if (start == std::string::npos) start = 0;
  std::size_t colon = text.find(": ", start);
  if (colon != std::string::npos) return text.substr(colon + 2);
  std::size_t bracket = text.find("] ");
  return bracket == std::string::npos ? text : text.substr(bracket + 2);
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(const std::string& t) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i > from;
  };
  if (i < t.size() && t[i] == '-') ++i;
  if (i < t.size() && t[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == t.size();
}

bool InNumber(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Walks the text once, outside and inside strings, keeping the path to the current value, and
// throws at the first container past the depth limit or number past a double. Whatever else is
// wrong with the text is left to the parser, which says it better.
class LimitScan {
 public:
  LimitScan(const std::string& text, const std::string& fileName) : text_(text), file_(fileName) {}

  void Run() {
    std::size_t i = 0;
    while (i < text_.size()) {
      const char c = text_[i];
      if (c == '{' || c == '[') {
        if (frames_.size() >= JsonText::kMaxDepth) {
          Fail(i, "nested deeper than " + NumberText::Int(JsonText::kMaxDepth) + " levels");
        }
        frames_.push_back({c == '[', 0, std::string(), c == '{'});
        ++i;
      } else if (c == '}' || c == ']') {
        if (!frames_.empty()) frames_.pop_back();
        ++i;
      } else if (c == ',') {
        if (!frames_.empty()) {
          Frame& f = frames_.back();
          if (f.array) {
            ++f.index;
          } else {
            f.expectKey = true;
          }
        }
        ++i;
      } else if (c == '"') {
        i = String(i);
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        i = Number(i);
      } else {
        ++i;
      }
    }
  }

 private:
  struct Frame {
    bool array;
    std::size_t index;
    std::string key;  // objects: the last key read, as written (escapes not decoded)
    bool expectKey;
  };

  std::size_t String(std::size_t at) {
    std::size_t i = at + 1;
    while (i < text_.size() && text_[i] != '"') i += text_[i] == '\\' ? 2 : 1;
    const std::size_t end = i < text_.size() ? i + 1 : text_.size();
    if (!frames_.empty() && !frames_.back().array && frames_.back().expectKey) {
      frames_.back().key = text_.substr(at + 1, (i < text_.size() ? i : text_.size()) - at - 1);
      frames_.back().expectKey = false;
    }
    return end;
  }

  std::size_t Number(std::size_t at) {
    std::size_t end = at;
    while (end < text_.size() && InNumber(text_[end])) ++end;
    const std::string token = text_.substr(at, end - at);
    double value = 0.0;
    if (IsJsonNumber(token) && !NumberText::ParseDouble(token, value)) {
      Fail(at, "number out of range (beyond ±1.8e308), found " +
                   (token.size() > 40 ? token.substr(0, 37) + "..." : token));
    }
    return end;
  }

  [[noreturn]] void Fail(std::size_t at, const std::string& message) const {
    JsonPath path;
    for (const Frame& f : frames_) {
      if (f.array) {
        path.PushIndex(f.index);
      } else if (!f.expectKey) {
        path.PushField(f.key);
      }
    }
    throw DataError(file_, path.Record(), path.Field(), Position(text_, at + 1) + ": " + message);
  }

  const std::string& text_;
  const std::string& file_;
  std::vector<Frame> frames_;
};

}  // namespace

void JsonText::Parse(const std::string& text, const std::string& fileName, Json& out) {
  LimitScan(text, fileName).Run();
  try {
    out = Json::parse(text);
  } catch (const Json::parse_error& e) {
    std::string message = Reason(e.what());
    if (e.byte > 0) message = Position(text, e.byte) + ": " + message;
    throw DataError(fileName, "", "", message);
  } catch (const Json::exception& e) {
    throw DataError(fileName, "", "", Reason(e.what()));
  }
}

}  // namespace swarm
