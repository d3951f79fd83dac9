#pragma once

namespace trafgen {

/// Makes traffic files for dimension, from typed or pseudo-random data.
void run();

}  // namespace trafgen
