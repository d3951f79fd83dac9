#pragma once

#include "batch/dimension/site_list.h"
#include "kit/cursors.h"

namespace dimension {

/// The report on the screen: five sites at a time, scrolled with Up and Down until Enter.
void show_site_table(const Study& study, float subscribers, const SiteList& list);

/// Applies one key to the window, or without `read_key` only marks it as not done.
kit::ScrollList scroll_report_window(kit::ScrollList window, bool read_key);

}  // namespace dimension
