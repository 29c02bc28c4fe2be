#pragma once

namespace swarm {

// How a batch is composited. Opaque writes depth; the others test depth without writing it.
enum class BlendMode { Opaque, Alpha, Additive, Count };

constexpr int kBlendModeCount = static_cast<int>(BlendMode::Count);

// Sets GL blend and depth-write state for `mode`.
void ApplyBlendMode(BlendMode mode);

}  // namespace swarm
