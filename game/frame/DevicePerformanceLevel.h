#pragma once

namespace swarm {

// The performance class of the device, which picks the graphics quality at start-up.
enum class DevicePerformanceLevel { Low = 0, Mid = 1, High = 2 };

}  // namespace swarm
