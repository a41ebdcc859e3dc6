// The points of a long sweep gathered into pixel columns keep, in every
// column, the lowest and highest value of the unthinned curve and where
// they lie, single-design spikes included, and the kinds of its designs.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "drawing/plot_columns.h"

using namespace zelvanor;

namespace {

struct TColumnsCase {
  const char* name;
  long long designs;
  int columns;
};

class PlotColumns : public testing::TestWithParam<TColumnsCase> {};

TEST_P(PlotColumns, KeepEachColumnsExtremes) {
  const TColumnsCase& c = GetParam();
  std::mt19937 random(7);
  std::uniform_real_distribution<double> noise(-1, 1);
  std::uniform_int_distribution<int> spike(0, 4999);
  const double low = 1000;
  const double step = 0.37;
  const double high = low + step * static_cast<double>(c.designs - 1);
  TSweepPlotData plot;
  plot.curves.resize(2);
  StartPlotColumns(plot, low, high, c.columns);
  ASSERT_EQ(plot.columns.size(), static_cast<std::size_t>(c.columns));

  // The unthinned curves: a smooth one with sparse spikes one design wide,
  // and one without a value where a design has no result.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The first lowest and the first highest value, as the columns keep them.
  const auto include = [](TColumnExtremes& e, double value, double x) {
    if (std::isnan(value)) return;
    if (std::isnan(e.low) || value < e.low) {
      e.low = value;
      e.low_x = x;
    }
    if (std::isnan(e.high) || value > e.high) {
      e.high = value;
      e.high_x = x;
    }
  };
  std::vector<std::vector<TColumnExtremes>> expected(2,
                                                     std::vector<TColumnExtremes>(static_cast<std::size_t>(c.columns)));
  std::vector<long long> designs(expected[0].size());
  std::vector<bool> no_result(expected[0].size());
  for (long long i = 0; i < c.designs; ++i) {
    const double x = low + step * static_cast<double>(i);
    double value = std::sin(x / 50) * 100 + noise(random);
    if (spike(random) == 0) value += noise(random) > 0 ? 500 : -500;
    const bool valid = i % 97 != 13;
    const std::vector<double> values{value, valid ? -value : nan};
    AddPlotPoint(plot, x, valid ? TPointKind::Valid : TPointKind::NoResult, values);

    // The pixel column of x, from its place along the frame.
    const auto column = std::min(static_cast<std::size_t>(c.columns - 1),
                                 static_cast<std::size_t>((x - low) / (high - low) * c.columns));
    ++designs[column];
    no_result[column] = no_result[column] || !valid;
    for (std::size_t curve = 0; curve < values.size(); ++curve) include(expected[curve][column], values[curve], x);
  }
  for (std::size_t i = 0; i < designs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(plot.columns[i].designs, designs[i]);
    EXPECT_EQ((plot.columns[i].kinds & (1U << static_cast<unsigned>(TPointKind::NoResult))) != 0, no_result[i]);
    for (std::size_t curve = 0; curve < expected.size(); ++curve) {
      const TColumnExtremes& seen = plot.curves[curve].columns[i];
      const TColumnExtremes& want = expected[curve][i];
      EXPECT_EQ(std::isnan(seen.low), std::isnan(want.low));
      if (std::isnan(want.low)) continue;
      EXPECT_EQ(seen.low, want.low);
      EXPECT_EQ(seen.low_x, want.low_x);
      EXPECT_EQ(seen.high, want.high);
      EXPECT_EQ(seen.high_x, want.high_x);
    }
  }
  EXPECT_TRUE(HasAnyValue(plot));
}

INSTANTIATE_TEST_SUITE_P(Sweeps, PlotColumns,
                         testing::Values(TColumnsCase{"MillionOver830", 1'000'000, 830},
                                         TColumnsCase{"FewerDesignsThanColumns", 61, 830},
                                         TColumnsCase{"OneColumn", 5000, 1}, TColumnsCase{"OddColumns", 123'457, 2999}),
                         [](const testing::TestParamInfo<TColumnsCase>& info) { return info.param.name; });

TEST(PlotColumnsEmpty, NoValueIsNothingToDraw) {
  TSweepPlotData plot;
  plot.curves.resize(1);
  StartPlotColumns(plot, 0, 10, 100);
  const std::vector<double> none{std::numeric_limits<double>::quiet_NaN()};
  for (int i = 0; i <= 10; ++i) AddPlotPoint(plot, i, TPointKind::NoResult, none);
  EXPECT_FALSE(HasAnyValue(plot));
}

}  // namespace
