#pragma once

namespace calcmain {

/// The self-running tour of the suite. Only the break key ends it.
void run();

}  // namespace calcmain
