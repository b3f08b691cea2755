/*
 * Feeds log lines to a filter at made-up times and checks the text it lets through. The first of
 * several equal errors is shown in full, and later ones are only counted. A count comes out when
 * it is due, when its error is pushed out by newer ones, or when TakeRest asks for it. Time is
 * passed in with each call, so no test has to wait.
 */
#include "platform/base/repeat_filter.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

class RepeatFilterTest : public testing::Test {
 protected:
  RepeatFilter filter;
  RepeatFilter::Clock::time_point start;

  std::string Take(LogType type, std::string_view text, std::chrono::milliseconds at,
                   std::string_view stack_trace = "") {
    return filter.Take(type, text, stack_trace, start + at);
  }
};

TEST_F(RepeatFilterTest, AnErrorEveryFrameIsShownOnceAndThenCountedOnceASecond) {
  EXPECT_EQ(Take(LogType::kError, "bad\ntraceback", 0ms, "stack"),
            "[Error] bad\ntraceback\nstack\n");
  std::string shown;
  // Frame 63 falls at 1008 ms, the first past a full second, and reports 63 repeats. Frames 64 to
  // 100 end at 1600 ms and leave 37 pending.
  for (int frame = 1; frame <= 100; ++frame) {
    shown += Take(LogType::kError, "bad\ntraceback", frame * 16ms, "stack");
  }
  // The 63rd repeat comes a second after the first line; the next count is due at 2.008 s.
  EXPECT_EQ(shown, "[Error] … the same error 63 more times: bad\n");
  EXPECT_EQ(Take(LogType::kLog, "a line", 2000ms), "[Log] a line\n");
  // A pending count needs no further error to come out: any line taken after 2008 ms brings it
  // along, ahead of its own text.
  EXPECT_EQ(Take(LogType::kLog, "a line", 2100ms),
            "[Error] … the same error 37 more times: bad\n"
            "[Log] a line\n");
  EXPECT_EQ(Take(LogType::kError, "bad\ntraceback", 2200ms, "stack"), "");
  EXPECT_EQ(filter.TakeRest(), "[Error] … the same error 1 more time: bad\n");
  EXPECT_THAT(filter.TakeRest(), IsEmpty());
}

TEST_F(RepeatFilterTest, OnlyTheSameErrorIsHeldBack) {
  const struct {
    LogType type;
    std::string_view text, stack_trace;
    bool shown;
  } lines[] = {
      {LogType::kError, "one", "", true},
      {LogType::kException, "one", "", true},  // another type
      {LogType::kError, "one", "elsewhere", true},
      {LogType::kError, "one.", "", true},
      {LogType::kError, "one", "", false},
      {LogType::kWarning, "warned", "", true},
      {LogType::kWarning, "warned", "", true},  // only errors are held back
      {LogType::kLog, "said", "", true},
      {LogType::kLog, "said", "", true},
      {LogType::kAssert, "asserted", "", true},
      {LogType::kAssert, "asserted", "", false},
      {LogType::kException, "one", "", false},
  };
  for (const auto& line : lines) {
    const std::string shown = Take(line.type, line.text, 1ms, line.stack_trace);
    EXPECT_EQ(shown, line.shown ? RepeatFilter::Entry(line.type, line.text, line.stack_trace) : "")
        << line.text;
  }
  // Counts come in the order in which the errors were first seen. Those without a repeat, such as
  // the one from elsewhere, are left out.
  EXPECT_EQ(filter.TakeRest(),
            "[Error] … the same error 1 more time: one\n"
            "[Exception] … the same error 1 more time: one\n"
            "[Assert] … the same error 1 more time: asserted\n");
}

TEST_F(RepeatFilterTest, ErrorsThatTakeTurnsAreEachCountedAndTheOldestIsForgotten) {
  std::string shown;
  for (int frame = 0; frame < 3; ++frame) {
    for (const char* text : {"first", "second"}) shown += Take(LogType::kError, text, 0ms);
  }
  EXPECT_EQ(shown, "[Error] first\n[Error] second\n");
  // Six more errors make eight, which the filter still holds without dropping one. Their texts
  // differ, so none of them has a count left for TakeRest at the end.
  for (int other = 0; other < 6; ++other)
    Take(LogType::kError, fmt::format("other {}", other), 0ms);
  // The ninth error pushes the first out, with its count, and then the first is new again.
  EXPECT_EQ(Take(LogType::kError, "ninth", 0ms),
            "[Error] … the same error 2 more times: first\n[Error] ninth\n");
  EXPECT_EQ(Take(LogType::kError, "first", 0ms),
            "[Error] … the same error 2 more times: second\n[Error] first\n");
  EXPECT_THAT(filter.TakeRest(), IsEmpty());
}

}  // namespace
}  // namespace Engine
