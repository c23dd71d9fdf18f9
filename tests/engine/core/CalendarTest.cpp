/*
 * Checks that date-times are read from text, roll over day, month and year borders when seconds
 * are added or taken away, and that a calendar fixed to one moment moves on with the game time the
 * fixture steps.
 */
#include "support/RuntimeFixture.h"

#include "engine/core/Calendar.h"

#include <gmock/gmock.h>

namespace {

using Engine::LocalDateTime;

TEST(LocalDateTimeTest, ArithmeticNormalisesAcrossDaysMonthsAndYears)
{
    const LocalDateTime evening = *LocalDateTime::Parse("2026-12-31T22:30:00");
    EXPECT_EQ(evening.AddSeconds(2 * 3600).ToString(), "2027-01-01T00:30:00");
    // Hour 30 of a day is six in the morning of the next one.
    const LocalDateTime midnight = *LocalDateTime::Parse("2028-02-28T00:00");
    EXPECT_EQ(midnight.AddSeconds(30 * 3600).ToString(), "2028-02-29T06:00:00");
    EXPECT_EQ(midnight.AddSeconds(-1).ToString(), "2028-02-27T23:59:59");
}

TEST(LocalDateTimeTest, ParsingRejectsWhatIsNotADateTime)
{
    for (const char* bad : { "", "2026-13-01T00:00", "2026-01-01", "2026-01-01T25:00", "2026-01-01T10:00:7x",
                             "tomorrow" })
        EXPECT_FALSE(LocalDateTime::Parse(bad).has_value()) << bad;
    // A space may stand in for the T when reading, but writing gives the T.
    EXPECT_EQ(LocalDateTime::Parse("2026-01-02 03:04:05")->ToString(), "2026-01-02T03:04:05");
}

class CalendarTest : public Testing::RuntimeFixture {};

TEST_F(CalendarTest, AFixedCalendarMovesWithGameTime)
{
    Engine::Calendar::SetFixed(*LocalDateTime::Parse("2026-06-01T23:59:30"));
    // The first 30 seconds reach midnight and the other 15 fall into the next day.
    StepSeconds(45.0);
    EXPECT_EQ(Engine::Calendar::Now().ToString(), "2026-06-02T00:00:15");
}

} // namespace
