#include "bench/BenchSupport.h"

#include <cstdlib>
#include <string>

#include "engine/data/AssetFiles.h"

namespace swarm::bench {

void UseRepositoryAssets() {
  if (std::getenv("SWARM_ASSETS")) return;
  const std::string file = __FILE__;
  const std::size_t at = file.rfind("/bench/");
  if (at != std::string::npos) AssetFiles::SetRoot(file.substr(0, at) + "/assets");
}

}  // namespace swarm::bench
