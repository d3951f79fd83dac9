#pragma once

/// The sine and cosine integrals, each in three pieces: its first term for small arguments, a
/// short power series, and its first asymptotic term for large ones. They are rough (a few
/// hundredths) near the seams, and every coupling figure depends on exactly these forms.
namespace calcmain {

/// Ci(x) for x above 0. The pieces meet at 0.2 and 7.
float cosine_integral(double x);

/// Si(x) for x of at least 0. The pieces meet at 0.5 and 5.
float sine_integral(double x);

}  // namespace calcmain
