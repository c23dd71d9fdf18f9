/*
 * Checks command-line parsing from both sides. A table of bad values must each be refused with a
 * one-line error and exit code 2, and one call with values at their limits must be accepted
 * unchanged. Both tests go through Parse, which builds the argument array that a real program
 * start would supply.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lanternbrook {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

ParseResult Parse(std::vector<std::string> arguments)
{
    // The first entry of argv is the program name by convention, so the tested arguments have to
    // start at index 1.
    arguments.insert(arguments.begin(), "lanternbrook");
    std::vector<const char*> argv;
    // The pointers borrow from the strings in arguments, so they are taken only after the insert,
    // which may move those strings.
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, WhatCannotBeHonouredIsRefusedWithOneLineAndExitCode2)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // The values fail for different reasons: trailing text, a size outside the range, or a date
    // that does not exist, as 2025 is no leap year. 4294967296 is one more than the largest 32-bit
    // unsigned seed, and 99999999999 is above the frame limit of 2147483647. The last case is over
    // a million characters long and tests that the message stays short.
    const Case cases[] = {
        { { "--window", "1280x720junk" }, "--window expects WxH" },
        { { "--window", "1280x720x3" }, "--window expects WxH" },
        { { "--window", "+1280x720" }, "--window expects WxH" },
        { { "--window", "100x100" }, "from 160x120 to 8192x8192" },
        { { "--now", "2026-02-30T10:00" }, "--now expects a date and time that exists" },
        { { "--now", "2025-02-29T10:00" }, "--now expects a date and time that exists" },
        { { "--now", "2026-06-01T24:00" }, "--now expects" },
        { { "--now", "2026-06-01T-1:00" }, "--now expects" },
        { { "--now", "2026-06-01T10:00:00junk" }, "--now expects" },
        { { "--frames", "10junk" }, "--frames expects a whole number of frames from 0 to 2147483647, not \"10junk\"" },
        { { "--frames", "1e3" }, "--frames expects a whole number" },
        { { "--frames", "-1" }, "--frames expects a whole number" },
        { { "--frames", "99999999999" }, "--frames expects a whole number" },
        { { "--fps", "0x10" }, "--fps expects a whole number of frames a second from 1 to 1000" },
        { { "--fps", "0" }, "--fps expects" },
        { { "--seed", "-1" }, "--seed expects a whole number from 0 to 4294967295" },
        { { "--seed", "4294967296" }, "--seed expects" },
        { { "--bogus" }, "--bogus" },
        { { "--frames", std::string(1 << 20, '7') + "x" }, "--frames expects" },
    };
    for (const Case& item : cases) {
        // The --bogus case has no second argument, hence the size check. Cutting the value to 40
        // characters keeps the million-character case readable in a failure report.
        SCOPED_TRACE(item.arguments.front() + " " + (item.arguments.size() > 1 ? item.arguments[1].substr(0, 40) : ""));
        const ParseResult result = Parse(item.arguments);
        EXPECT_FALSE(result.commandLine.has_value());
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.output, StartsWith("error: "));
        EXPECT_THAT(result.output, HasSubstr(item.error));
        // Even a line break at the end would fail, so the message must come without one.
        EXPECT_EQ(result.output.find('\n'), std::string::npos);
        EXPECT_LT(result.output.size(), 400u) << "a long bad value is shortened";
    }
}

TEST(CommandLineTest, SoundValuesAtTheirEdgesAreTaken)
{
    // The window pairs the largest width with the smallest height, and its capital X must be
    // accepted too. 2028 is a leap year, so 29 February exists, and the time is the last second of
    // that day.
    const ParseResult result = Parse({ "--window", "8192X120", "--now", "2028-02-29T23:59:59", "--frames", "0", "--fps",
                                       "1000", "--seed", "4294967295" });
    // ASSERT ends the test here on failure, because the lines below dereference the optional.
    ASSERT_TRUE(result.commandLine.has_value()) << result.output;
    EXPECT_EQ(result.commandLine->windowWidth, 8192);
    EXPECT_EQ(result.commandLine->windowHeight, 120);
    EXPECT_EQ(result.commandLine->frames, 0);
    EXPECT_EQ(result.commandLine->fps, 1000);
    EXPECT_EQ(result.commandLine->seed, 4294967295u);
    EXPECT_EQ(result.commandLine->now, "2028-02-29T23:59:59");
}

} // namespace
} // namespace Lanternbrook
