/*
 * Checks event tokens by length and then by character, so an empty one fails.
 */
#include "engine/platform/Attribution.h"

namespace swarm {

bool Attribution::IsToken(const std::string& token) {
  if (token.size() != 6) return false;
  for (char c : token)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace swarm
