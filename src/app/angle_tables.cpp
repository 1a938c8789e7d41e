#include "core/angle_tables.h"

#include <cmath>

AngleTables angleTables;

void AngleTables::build() {
  for (int k = 0; k < 360; ++k) {
    double a = k * DegToRad;
    cosDeg[k] = static_cast<float>(std::cos(a));
    sinDeg[k] = static_cast<float>(std::sin(a));
    radDeg[k] = static_cast<float>(a);
  }
  // The tenths follow a running sum of the float nearest 0.1, so entry k sits at about
  // k x 0.100000001490116 degrees; the sum stays below 360 for exactly 3600 entries.
  const double step = static_cast<double>(0.1f);
  double b = 0.0;
  for (int k = 0; k < 3600 && b < 360.0; ++k, b += step) {
    double a = b * DegToRad;
    cosTenth[k] = static_cast<float>(std::cos(a));
    sinTenth[k] = static_cast<float>(std::sin(a));
  }
}
