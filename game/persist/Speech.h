#pragma once

#include <string>
#include <vector>

#include "game/frame/TableBounds.h"
#include "game/persist/LanguageKey.h"

namespace swarm {

// One entry of the language table: a key and its text in each language column, column 0 first.
struct Speech {
  LanguageKey key = LanguageKey::主页_0;
  std::vector<std::string> value;

  template <class V>
  void Fields(V& v) {
    v("key", key);
    v("value", value, kFewEntries);
  }
};

}  // namespace swarm
