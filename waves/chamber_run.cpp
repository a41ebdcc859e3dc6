#include "waves/chamber_run.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/number_text.h"
#include "waves/duct_flow.h"
#include "waves/wave_error.h"

namespace zelvanor {

namespace {

struct TSample {
  double crank;
  double port;
  double belly;
};

// The trace at every half degree, linear between the steps' samples.
void Resample(const std::vector<TSample>& samples, TWaveRun& run) {
  run.crank.assign(kTraceSamples + 1, 0);
  run.port_pressure.assign(kTraceSamples + 1, 0);
  run.belly_pressure.assign(kTraceSamples + 1, 0);
  std::size_t k = 0;
  for (int j = 0; j <= kTraceSamples; ++j) {
    const double crank = 360.0 * j / kTraceSamples;
    while (k + 2 < samples.size() && samples[k + 1].crank < crank) ++k;
    const TSample& a = samples[k];
    const TSample& b = samples[k + 1];
    const double share = b.crank > a.crank ? std::clamp((crank - a.crank) / (b.crank - a.crank), 0.0, 1.0) : 0.0;
    run.crank[static_cast<std::size_t>(j)] = crank;
    run.port_pressure[static_cast<std::size_t>(j)] = a.port + share * (b.port - a.port);
    run.belly_pressure[static_cast<std::size_t>(j)] = a.belly + share * (b.belly - a.belly);
  }
}

double TraceAt(const TWaveRun& run, double crank) {
  const double position = crank / 360.0 * kTraceSamples;
  const auto j = static_cast<std::size_t>(std::clamp(std::floor(position), 0.0, kTraceSamples - 1.0));
  const double share = position - static_cast<double>(j);
  return run.port_pressure[j] + share * (run.port_pressure[j + 1] - run.port_pressure[j]);
}

void Summarise(TWaveRun& run) {
  run.pressure_at_closing = TraceAt(run, run.closing);
  run.lowest_open_pressure = INFINITY;
  double lowest_at = run.opening;
  for (std::size_t j = 0; j < run.crank.size(); ++j) {
    if (run.crank[j] < run.opening || run.crank[j] > run.closing) continue;
    if (run.port_pressure[j] < run.lowest_open_pressure) {
      run.lowest_open_pressure = run.port_pressure[j];
      lowest_at = run.crank[j];
    }
  }
  // The returning pulse: the highest pressure after the lowest, up to half
  // the port's open time past its closing.
  const double until = std::min(360.0, run.closing + 0.5 * (run.closing - run.opening));
  double highest = -INFINITY;
  run.plugging_angle = run.closing;
  for (std::size_t j = 0; j < run.crank.size(); ++j) {
    if (run.crank[j] < lowest_at || run.crank[j] > until) continue;
    if (run.port_pressure[j] > highest) {
      highest = run.port_pressure[j];
      run.plugging_angle = run.crank[j];
    }
  }
}

void CheckEngine(const TEngine& e, double open_angle) {
  if (!(e.rod > e.stroke / 2)) throw EWaveError("the rod must be longer than half the stroke");
  if (!(e.compression_ratio > 1)) throw EWaveError("the compression ratio must be above 1");
  if (!(open_angle > 0 && open_angle < 360)) throw EWaveError("the port's open angle must lie between 0 and 360 degrees");
}

}  // namespace

TWaveRun RunChamber(const TChamberShape& shape, double speed, double open_angle, const TWaveSettings& settings) {
  CheckEngine(settings.engine, open_angle);
  if (!(speed > 0) || !std::isfinite(speed)) throw EWaveError("the engine speed must be above 0");
  if (settings.most_cycles < 1 || settings.most_cycles > kMostCycles) {
    throw EWaveError("the cycles must number from 1 to " + std::to_string(kMostCycles));
  }
  const TDuct duct = ChamberDuct(shape, settings.cell_length);
  const TGas& gas = settings.gas;
  const std::size_t n = duct.Cells();
  const std::size_t belly =
      std::min(n - 1, static_cast<std::size_t>(std::max(0.0, std::floor(shape.BellyMiddle() / duct.dx))));

  TDuctFlow flow;
  flow.gas = gas;
  const double start_temperature = settings.wall.heat ? settings.wall.wall_temperature : settings.ambient.temperature;
  const TPrimitive still{settings.ambient.pressure / (gas.R * start_temperature), 0, settings.ambient.pressure};
  flow.cells.assign(n, ToConserved(still, gas));
  TDuctScratch scratch;

  TWaveRun run;
  run.speed = speed;
  run.opening = 180 - open_angle / 2;
  run.closing = 180 + open_angle / 2;
  const double degrees_per_second = 6 * speed;
  const double events[3] = {run.opening, run.closing, 360};
  const double cv = gas.R / (gas.gamma - 1);
  double total_volume = 0;
  for (const double v : duct.volume) total_volume += v;

  TDuctEnd port_end;
  TDuctEnd tail_end;
  tail_end.kind = TEndKind::Open;
  tail_end.space = settings.ambient;
  std::vector<TSample> samples;
  std::vector<double> previous;
  if (settings.keep_diagram) {
    run.diagram_x = duct.x;
    run.diagram.assign(361, std::vector<double>(n, 0));
  }

  for (int cycle = 1; cycle <= settings.most_cycles; ++cycle) {
    TCylinder cylinder;
    samples.clear();
    samples.push_back({0, ToPrimitive(flow.cells[0], gas).p, ToPrimitive(flow.cells[belly], gas).p});
    double crank = 0;
    int next_degree = 0;
    double sound_sum = 0;
    int sound_count = 0;
    long long steps = 0;
    const auto snapshot = [&](int degree) {
      double weighted = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const TPrimitive w = ToPrimitive(flow.cells[i], gas);
        weighted += duct.volume[i] * std::sqrt(gas.gamma * w.p / w.rho);
        if (settings.keep_diagram) run.diagram[static_cast<std::size_t>(degree)][i] = w.p;
      }
      sound_sum += weighted / total_volume;
      ++sound_count;
    };
    snapshot(next_degree++);
    while (crank < 360) {
      if (settings.stop && settings.stop->load(std::memory_order_relaxed)) throw EWaveStopped();
      double dt = scratch.fastest > 0 ? NextTimeStep(duct, scratch, settings.cfl) : StableTimeStep(duct, flow, settings.cfl);
      double event = 360;
      for (const double e : events) {
        if (e > crank + 1e-12) {
          event = e;
          break;
        }
      }
      bool reaches_event = false;
      if (crank + dt * degrees_per_second >= event) {
        dt = (event - crank) / degrees_per_second;
        reaches_event = true;
      }
      const double next_crank = reaches_event ? event : crank + dt * degrees_per_second;
      const bool open = crank >= run.opening && crank < run.closing;
      if (std::fabs(crank - run.opening) < 1e-9) {
        const double volume = CylinderVolume(settings.engine, run.opening);
        cylinder.temperature = settings.release_temperature;
        cylinder.mass = settings.release_pressure * volume / (gas.R * settings.release_temperature);
      }
      TPortFlow port;
      if (open) {
        const double middle = 0.5 * (crank + next_crank);
        port = PortFlow(cylinder, CylinderVolume(settings.engine, crank), ToPrimitive(flow.cells[0], gas),
                        PortArea(settings.engine, middle, open_angle), duct.face_area[0], settings.engine, gas);
        port_end.kind = TEndKind::Flux;
        port_end.flux = port.face;
      } else {
        port_end.kind = TEndKind::Wall;
      }
      if (const std::optional<std::size_t> bad = AdvanceDuct(duct, flow, dt, port_end, tail_end, settings.wall, scratch)) {
        throw EWaveError("the flow left physical bounds (no positive density or pressure) " +
                         ExactFixed(duct.x[*bad] * 1000, 1) + " mm from the port at " + ExactFixed(crank, 2) +
                         " degrees after top centre in cycle " + std::to_string(cycle) + " at " +
                         ExactFixed(speed, 0) + "/min");
      }
      if (open) {
        const double v0 = CylinderVolume(settings.engine, crank);
        const double v1 = CylinderVolume(settings.engine, next_crank);
        const double p = cylinder.mass * gas.R * cylinder.temperature / v0;
        const double energy = cylinder.mass * cv * cylinder.temperature - port.energy * dt - p * (v1 - v0);
        cylinder.mass -= port.mass * dt;
        if (!(cylinder.mass > 0) || !(energy > 0)) {
          throw EWaveError("the cylinder emptied (no positive mass or energy) at " + ExactFixed(crank, 2) +
                           " degrees after top centre in cycle " + std::to_string(cycle) + " at " +
                           ExactFixed(speed, 0) + "/min");
        }
        cylinder.temperature = energy / (cylinder.mass * cv);
      }
      crank = next_crank;
      samples.push_back({crank, ToPrimitive(flow.cells[0], gas).p, ToPrimitive(flow.cells[belly], gas).p});
      while (next_degree <= 360 && crank >= next_degree - 1e-9) snapshot(next_degree++);
      run.cell_updates += static_cast<long long>(n);
      if (++steps > kMostStepsPerCycle) {
        throw EWaveError("one revolution at " + ExactFixed(speed, 0) + "/min would take more than " +
                         std::to_string(kMostStepsPerCycle) + " steps: use longer cells or a higher speed");
      }
    }
    Resample(samples, run);
    run.cycles = cycle;
    run.mean_sound_speed = sound_sum / sound_count;
    if (!previous.empty()) {
      double peak = 0;
      double change = 0;
      for (std::size_t j = 0; j < previous.size(); ++j) {
        peak = std::max(peak, std::fabs(run.port_pressure[j]));
        change = std::max(change, std::fabs(run.port_pressure[j] - previous[j]));
      }
      run.last_change = change / peak;
      if (run.last_change <= kSettledChange) {
        run.settled = true;
        break;
      }
    }
    previous = run.port_pressure;
  }
  Summarise(run);
  return run;
}

}  // namespace zelvanor
