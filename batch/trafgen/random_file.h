#pragma once

namespace trafgen {

/// Asks for the size of a made-up network and writes its file, in place of any of the same name.
void write_random_traffic_file();

}  // namespace trafgen
