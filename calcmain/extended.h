#pragma once

#include "platform/narrowing.h"

/// The tour's formulas are evaluated in extended precision, and rounded to 32 bits only where a
/// quantity is kept.
namespace calcmain {

using Extended = long double;
using platform::stored;

}  // namespace calcmain
