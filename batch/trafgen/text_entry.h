#pragma once

#include <string>
#include <string_view>

#include "kit/ask.h"

namespace trafgen {

/// Unless the condition holds, complains under the field and wipes the refused text, which may be
/// longer than the field's own blanks. Gives the condition.
bool require_of_text(bool condition, const kit::Field& field, std::string_view complaint);

/// Asks for a header or a base name until it is one that a traffic file can hold.
std::string ask_text_item(const kit::Field& field);

}  // namespace trafgen
