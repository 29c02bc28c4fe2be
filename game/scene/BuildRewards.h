#pragma once

#include <string>
#include <vector>

namespace swarm {

class Transform;

// The home screen's reward pieces that live for the whole game, read from assets/data/shop.json:
//   "OffLineManager"  the offline-earnings clock (it starts ticking at creation);
//   "ShopManager"     the store's side, with the price texts;
//   "GuideTool"       the tutorial overlay under `canvas` (hidden; at the back until a step);
//   "RandomBoxButton" the random box's side button under `canvas`, below the pages, its
//                     button "button_Show" at the right edge.
class BuildRewards {
 public:
  struct Values {
    std::vector<std::string> PriceTexts;
    std::vector<int> packs{300, 1800, 4000};

    template <class V>
    void Fields(V& v) {
      v("PriceTexts", PriceTexts);
      v("packs", packs);
    }
  };

  static constexpr const char* kValuesPath = "data/shop.json";
  // Throws DataError for a malformed file or a pack of no gems.
  static Values LoadValues(const std::string& path = kValuesPath);

  static void Build(Transform* canvas);

  BuildRewards() = delete;
};

}  // namespace swarm
