#pragma once

#include <vector>

#include "game/frame/TableBounds.h"
#include "game/persist/Speech.h"

namespace swarm {

// The language table file: every entry, in file order.
struct LanguageData {
  // Qualified: inside the record the unqualified name is the member itself.
  std::vector<swarm::Speech> Speech;

  template <class V>
  void Fields(V& v) {
    v("Speech", Speech, JsonCount{0, 100000});
  }
};

}  // namespace swarm
