#pragma once

#include <string>

namespace trafgen {

/// Takes a network base by base into the working file "anyx.dat", then saves it and offers to print
/// it. Esc leaves what has been accepted so far in the working file.
void enter_traffic_file();

/// Asks for a name until the working file has taken it, and gives that name. No file is replaced.
std::string save_traffic_file_as();

void print_traffic_file(const std::string& saved_name);

}  // namespace trafgen
