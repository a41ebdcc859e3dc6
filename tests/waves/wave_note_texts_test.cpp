// A run's notes in other words: the numbers go where each template puts
// them, in its order, with its decimal point.

#include <gtest/gtest.h>

#include <string>

#include "waves/wave_csv.h"
#include "waves/wave_note_texts.h"

namespace zelvanor {
namespace {

TEST(Filled, PutsEachNumberWhereItsMarkStands) {
  struct TCase {
    const char* pattern;
    const char* filled;
  };
  const TCase cases[] = {
      {"%1 to %2", "a to b"},
      {"%2 before %1", "b before a"},
      {"%1%2%1", "aba"},
      {"within %2 % of its peak", "within b % of its peak"},  // a % alone stays
      {"%3 is not given", "%3 is not given"},
      {"100 %", "100 %"},
      {"ends in %", "ends in %"},
      {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(Filled(c.pattern, {"a", "b"}), c.filled) << c.pattern;
}

TEST(WaveNotes, FollowTheTemplatesAndTheirDecimalPoint) {
  TWaveRun run;
  run.settled = false;
  run.cycles = 7;
  run.last_change = 0.0125;
  run.mean_sound_speed = 512.24;
  run.opening = 109;
  run.closing = 251;
  TWaveNoteTexts texts;
  texts.transfer = "T";
  texts.not_settled = "%2 / %1";
  texts.sound_speed = "c %1, seb %2";
  texts.port_open = "%3 mm, %1-%2";
  texts.decimal_point = ",";
  const std::vector<std::string> notes = WaveNotes(run, 540, 1065.04, texts);
  const std::vector<std::string> expected{"T", "1,250 / 7", "c 512,2, seb 540,0", "1065,0 mm, 109,0-251,0"};
  EXPECT_EQ(notes, expected);
  run.settled = true;
  texts.periodic = "after %1";
  EXPECT_EQ(WaveNotes(run, 540, 1065.04, texts)[1], "after 7");
}

}  // namespace
}  // namespace zelvanor
