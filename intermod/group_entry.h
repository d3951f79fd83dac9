#pragma once

#include <optional>
#include <vector>

#include "intermod/channel_plan.h"
#include "intermod/form.h"

namespace intermod {

/// The entry of channel groups. Its form keeps its values from group to group and from study to
/// study.
class GroupEntry {
public:
    GroupEntry();

    /// Takes groups until the user asks to process them. Gives none when the user gives up at a
    /// printer that is not ready; "Exit without processing" ends the program.
    std::optional<ChannelPlan> enter_plan(bool to_printer);

private:
    ChannelGroup ask_group();

    std::vector<FormField> fields_;
};

}  // namespace intermod
