#pragma once

#include "EngineEnvironment.h"

#include <chrono>

namespace yoriyori::bench {

// Makes every listing and every open of env wait for delay first, as on a network share.
void addLatency(EngineEnvironment& env, std::chrono::microseconds delay);

} // namespace yoriyori::bench
