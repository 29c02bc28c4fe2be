#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace swarm {

// The one way JSON text becomes a document, for the data tables and the settings alike.
//
// Before parsing, the text is checked against what a hostile or broken file could push past the
// parser: containers nested deeper than kMaxDepth (the document's tree and everything that walks
// it recursively would run out of stack) and numbers beyond the range of a double ("1e999").
// Either throws DataError naming the file, the record and field where it happened (in the
// reader's form: record "levels[2].monsters[0]", field "Hp") and the line and column; malformed
// text throws DataError naming the file, line and column.
class JsonText {
 public:
  static constexpr std::size_t kMaxDepth = 64;

  static void Parse(const std::string& text, const std::string& fileName, nlohmann::json& out);

  JsonText() = delete;
};

}  // namespace swarm
