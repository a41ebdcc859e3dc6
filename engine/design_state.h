#pragma once

// The design state: what one Calculate leaves behind and the Save command
// writes. All zero at start.

#include <cstdint>

namespace zelvanor {

// The ten design inputs, named after the fields they are read from.
struct TDesignInputs {
  long double ford = 0;  // engine speed, 1/min
  long double szog = 0;  // crank angle of the open exhaust port, degrees
  long double seb = 0;   // pressure wave velocity, m/s
  long double d1 = 0;    // header diameter D1, mm
  long double d3 = 0;    // belly diameter as a multiple of D1
  long double d5 = 0;    // tailpipe diameter as a multiple of D1
  long double l1 = 0;    // header length as a multiple of D1
  long double l5 = 0;    // tailpipe length as a multiple of D5
  long double dsz = 0;   // diffuser half-cone angle, degrees
  long double ksz = 0;   // konfuzor half-cone angle, degrees
};

// Flat development of one cone: sector angle t in degrees, lengths in mm.
struct TConePattern {
  long double t = 0;
  long double a = 0;  // outer arc radius
  long double b = 0;  // inner arc radius
  long double c = 0;  // far end of the outer arc, first coordinate
  long double d = 0;  // far end of the inner arc, first coordinate
  long double e = 0;  // far end of the outer arc, second coordinate
  long double f = 0;  // far end of the inner arc, second coordinate
  long double g = 0;  // a - d
};

// Chamber dimensions in mm and both cone patterns.
struct TDesignResults {
  long double Lr = 0;
  long double D3 = 0;
  long double D5 = 0;
  long double L1 = 0;
  long double L2 = 0;
  long double L3 = 0;
  long double L4 = 0;
  long double L5 = 0;
  long double L = 0;
  TConePattern diffuzor;
  TConePattern konfuzor;
};

struct TDesignState {
  TDesignInputs inputs;
  TDesignResults results;
  bool ParseFailed = false;
  bool OutOfRange = false;
  // Calculates that reached the display; only its parity matters.
  std::int32_t CalcCount = 0;
};

}  // namespace zelvanor
