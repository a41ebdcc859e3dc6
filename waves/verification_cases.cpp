#include "waves/verification_cases.h"

#include <algorithm>
#include <cmath>

#include "engine/number_text.h"
#include "waves/number_format.h"
#include "waves/wave_error.h"

namespace zelvanor {

namespace {

constexpr double kCfl = 0.9;
constexpr double kNozzleThroat = 0.01;  // m^2
constexpr double kPulseAmplitude = 0.01;
constexpr double kPulseWidth = 0.03;     // m, the Gaussian's 1/e half-width
constexpr double kPulseStart = 0.2;      // m from the closed left end
constexpr double kPulseTravel = 1.0;     // m from the start to the far end

struct TRunEnds {
  TDuctEnd left;
  TDuctEnd right;
};

// Steps to `end_time`, the last step shortened to land on it; `watch` is
// called after every step with the time reached.
template <typename Watch>
long long RunTo(const TDuct& duct, TDuctFlow& flow, const TRunEnds& ends, double end_time, Watch watch) {
  TDuctScratch scratch;
  const TWallExchange none;
  double time = 0;
  long long steps = 0;
  while (time < end_time) {
    double dt = StableTimeStep(duct, flow, kCfl);
    if (!(dt > 0)) throw EWaveError("the verification problem has no time step");
    if (time + dt > end_time) dt = end_time - time;
    if (const std::optional<std::size_t> bad = AdvanceDuct(duct, flow, dt, ends.left, ends.right, none, scratch)) {
      throw EWaveError("the verification problem left physical bounds in cell " + std::to_string(*bad) + " at t = " +
                       ExactFixed(time, 6));
    }
    time += dt;
    ++steps;
    watch(time);
  }
  return steps;
}

TCaseResult Sod(std::size_t cells) {
  TCaseResult result;
  result.duct = MakeDuct(1.0, 1.0 / static_cast<double>(cells), [](double) { return 1.0; });
  result.flow.gas = {1.4, 1.0};
  for (const double x : result.duct.x) {
    const TPrimitive w = x < 0.5 ? TPrimitive{1.0, 0.0, 1.0} : TPrimitive{0.125, 0.0, 0.1};
    result.flow.cells.push_back(ToConserved(w, result.flow.gas));
  }
  result.end_time = 0.2;
  result.steps = RunTo(result.duct, result.flow, {}, result.end_time, [](double) {});
  return result;
}

TCaseResult Nozzle(std::size_t cells, double back_pressure) {
  TCaseResult result;
  result.duct = MakeDuct(1.0, 1.0 / static_cast<double>(cells), NozzleArea);
  result.flow.gas = {1.4, 287};
  const double p0 = 1e5;
  const double t0 = 300;
  const TPrimitive rest{p0 / (287 * t0), 0, p0};
  result.flow.cells.assign(cells, ToConserved(rest, result.flow.gas));
  TRunEnds ends;
  ends.left.kind = TEndKind::Open;
  ends.left.space = {p0, t0};
  ends.right.kind = TEndKind::Open;
  ends.right.space = {back_pressure, t0};
  // Long enough for the start's waves to have left and the flow to stand.
  result.sound_speed = std::sqrt(1.4 * 287 * t0);
  result.end_time = 120 * 1.0 / result.sound_speed;
  result.steps = RunTo(result.duct, result.flow, ends, result.end_time, [](double) {});
  return result;
}

TCaseResult Pulse(std::size_t cells, bool open) {
  TCaseResult result;
  const double length = kPulseStart + kPulseTravel;
  result.duct = MakeDuct(length, length / static_cast<double>(cells), [](double) { return 1e-3; });
  const TGas gas{1.4, 287};
  result.flow.gas = gas;
  const double p0 = 1e5;
  const double t0 = 300;
  const double rho0 = p0 / (gas.R * t0);
  const double a0 = std::sqrt(gas.gamma * p0 / rho0);
  // A simple wave running to the right: isentropic, with the Riemann
  // invariant u - 2a/(g-1) of the gas at rest (Toro 2009, sec. 2.4).
  for (const double x : result.duct.x) {
    const double s = (x - kPulseStart) / kPulseWidth;
    const double p = p0 * (1 + kPulseAmplitude * std::exp(-s * s));
    const double rho = rho0 * std::pow(p / p0, 1 / gas.gamma);
    const double a = std::sqrt(gas.gamma * p / rho);
    result.flow.cells.push_back(ToConserved({rho, 2 * (a - a0) / (gas.gamma - 1), p}, gas));
  }
  TRunEnds ends;
  if (open) {
    ends.right.kind = TEndKind::Open;
    ends.right.space = {p0, t0};
  }
  result.probe = kPulseStart;
  result.travel = 2 * kPulseTravel;
  result.amplitude = kPulseAmplitude;
  result.sound_speed = a0;
  // The probe lies between two cell centres.
  const double position = kPulseStart / result.duct.dx - 0.5;
  const auto below = static_cast<std::size_t>(std::floor(position));
  const double share = position - static_cast<double>(below);
  const double nominal = result.travel / a0;
  // Watched from well after the pulse left the probe until before it
  // returns from the closed end behind the probe.
  const double watch_from = 0.6 * nominal;
  const double watch_until = (result.travel + kPulseStart) / a0;
  result.end_time = watch_until;
  struct TPoint {
    double t;
    double change;
  };
  std::vector<TPoint> trace;
  TDuctFlow& flow = result.flow;
  result.steps = RunTo(result.duct, flow, ends, result.end_time, [&](double time) {
    if (time < watch_from) return;
    const double pa = ToPrimitive(flow.cells[below], gas).p;
    const double pb = ToPrimitive(flow.cells[below + 1], gas).p;
    trace.push_back({time, (pa + share * (pb - pa)) / p0 - 1});
  });
  // The extreme, refined by the parabola through it and its neighbours.
  std::size_t k = 0;
  for (std::size_t j = 0; j < trace.size(); ++j) {
    if (std::fabs(trace[j].change) > std::fabs(trace[k].change)) k = j;
  }
  result.return_time = trace[k].t;
  result.returned_change = trace[k].change;
  if (k > 0 && k + 1 < trace.size()) {
    const double t1 = trace[k - 1].t, t2 = trace[k].t, t3 = trace[k + 1].t;
    const double y1 = trace[k - 1].change, y2 = trace[k].change, y3 = trace[k + 1].change;
    const double d = (t1 - t2) * (t1 - t3) * (t2 - t3);
    const double a = (t3 * (y2 - y1) + t2 * (y1 - y3) + t1 * (y3 - y2)) / d;
    const double b = (t3 * t3 * (y1 - y2) + t2 * t2 * (y3 - y1) + t1 * t1 * (y2 - y3)) / d;
    if (a != 0) {
      const double vertex = -b / (2 * a);
      if (vertex > t1 && vertex < t3) result.return_time = vertex;
    }
  }
  return result;
}

}  // namespace

double NozzleArea(double x) {
  const double s = 2 * x - 1;
  return kNozzleThroat * (1 + s * s);
}

TCaseResult RunVerificationCase(std::string_view name, std::size_t cells) {
  TCaseResult result;
  if (name == "sod") {
    result = Sod(cells ? cells : 400);
  } else if (name == "nozzle-subsonic") {
    result = Nozzle(cells ? cells : 200, 0.95e5);
  } else if (name == "nozzle-choked") {
    result = Nozzle(cells ? cells : 200, 0.05e5);
  } else if (name == "pulse-open" || name == "pulse-closed") {
    result = Pulse(cells ? cells : 600, name == "pulse-open");
  } else {
    std::string known;
    for (const std::string_view c : kVerificationCases) known += (known.empty() ? "" : ", ") + std::string(c);
    throw EWaveError("no verification problem is named " + std::string(name) + ": use " + known);
  }
  result.name = name;
  return result;
}

std::string CaseCsv(const TCaseResult& result) {
  std::string csv = "x,area,density,velocity,pressure,mach\n";
  for (std::size_t i = 0; i < result.flow.cells.size(); ++i) {
    const TPrimitive w = ToPrimitive(result.flow.cells[i], result.flow.gas);
    const double area = result.duct.volume[i] / result.duct.dx;
    const double mach = w.u / std::sqrt(result.flow.gas.gamma * w.p / w.rho);
    const double values[] = {result.duct.x[i], area, w.rho, w.u, w.p, mach};
    for (const double value : values) csv += Significant(value, 9) + ",";
    csv.back() = '\n';
  }
  return csv;
}

}  // namespace zelvanor
