#pragma once

// The cylinder and its exhaust port. The piston follows the slider-crank
// (Heywood, Internal Combustion Engine Fundamentals, McGraw-Hill 1988,
// sec. 2.2): its distance from top centre at crank angle theta is
// s = r + l - (r cos theta + sqrt(l^2 - r^2 sin^2 theta)), r half the
// stroke and l the rod; the volume is the clearance, swept / (CR - 1), plus
// the bore's area times s. The port opens `szog` degrees symmetric about
// bottom centre: its top edge is where the crown stands at 180 - szog/2,
// and its open area is the port's width times the height the crown has
// uncovered. The flow through it, either way, is quasi-steady compressible
// flow through an orifice from the upstream stagnation state to the
// downstream pressure, choked below the critical ratio (Heywood 1988,
// App. C; Blair, Design and Simulation of Two-Stroke Engines, SAE 1996,
// sec. 2.2). The transfer ports are not modelled.

#include "waves/flow_state.h"

namespace zelvanor {

struct TEngine {
  double bore = 0.054;    // m
  double stroke = 0.0545;  // m
  double rod = 0.110;      // m
  double port_width = 0.038;  // m, the port's width as the piston uncovers it
  double compression_ratio = 12;  // geometric
  double discharge = 0.75;        // discharge coefficient of the port
};

// From top centre, m; the crank angle in degrees after top centre.
double PistonTravel(const TEngine& engine, double crank);
double CylinderVolume(const TEngine& engine, double crank);
// The open area of a port that opens `open_angle` degrees about bottom centre, m^2.
double PortArea(const TEngine& engine, double crank, double open_angle);

struct TCylinder {
  double mass = 0;         // kg
  double temperature = 0;  // K
};

struct TPortFlow {
  double mass = 0;    // kg/s, positive from the cylinder into the pipe
  double energy = 0;  // W, the stagnation enthalpy carried with it
  TFlux face;         // per unit area of the pipe's first face
};

// The flow at this instant between the cylinder of `volume` and the pipe
// whose first cell holds `pipe`, through `port_area` into `pipe_area`.
TPortFlow PortFlow(const TCylinder& cylinder, double volume, const TPrimitive& pipe, double port_area,
                   double pipe_area, const TEngine& engine, const TGas& gas);

}  // namespace zelvanor
