#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace swarm {

// SHA-256 (FIPS 180-4), for deriving stable identifiers from machine data. Not used on the frame
// path.
class Sha256 {
 public:
  Sha256();
  void Update(const void* data, std::size_t size);
  void Update(const std::string& text) { Update(text.data(), text.size()); }
  // Finishes and returns the digest; the object must not be updated afterwards.
  std::array<std::uint8_t, 32> Finish();

  // Lowercase hex digest of `text`.
  static std::string Hex(const std::string& text);

 private:
  void Block(const std::uint8_t* block);

  std::uint32_t state_[8];
  std::uint8_t buffer_[64];
  std::size_t buffered_ = 0;
  std::uint64_t totalBytes_ = 0;
};

}  // namespace swarm
