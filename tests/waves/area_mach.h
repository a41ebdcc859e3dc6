#pragma once

// The area-Mach relation of isentropic flow (Anderson, Modern Compressible
// Flow, McGraw-Hill, 3rd ed. 2003, eq. 5.20):
// (A/A*)^2 = 1/M^2 [2/(g+1) (1 + (g-1)/2 M^2)]^((g+1)/(g-1)),
// and its inverse on either branch by bisection.

namespace zelvanor {

double AreaRatio(double mach, double gamma);
double MachFromAreaRatio(double ratio, double gamma, bool supersonic);
// Mach number from static over stagnation pressure.
double MachFromPressureRatio(double ratio, double gamma);

}  // namespace zelvanor
