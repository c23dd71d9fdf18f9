#include "support/RuntimeFixture.h"

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Engine::Browser;

// Records what would have been opened.
class BrowserTest : public ::testing::Test {
protected:
    BrowserTest()
    {
        // The opener captures this, so it must not outlive the fixture. The one it replaces is
        // kept for the destructor to put back.
        previous = Browser::SetOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    ~BrowserTest() override { Browser::SetOpener(std::move(previous)); }

    std::vector<std::string> opened;
    Engine::LogCapture log;

private:
    Browser::Opener previous;
};

TEST_F(BrowserTest, OpensOnlyWebAndMailAddresses)
{
    struct Case {
        std::string address;
        bool isOpened;
    };
    // The refused cases cover missing schemes, missing hosts, other schemes, leading characters,
    // whitespace, control characters and bytes outside ASCII. The address with a zero byte needs
    // its length spelled out, or the string would end at that byte: 8 for the scheme, 12 for the
    // host, then the slash, the zero and the x make 23.
    const Case cases[] = {
        { "https://lanternbrook.example/privacy", true },
        { "http://lanternbrook.example", true },
        { "HTTPS://Lanternbrook.example/Terms?lang=de#top", true },
        { "https://lanternbrook.example/a%20b", true },
        { "mailto:hello@lanternbrook.example", true },
        { "MailTo:hello@lanternbrook.example?subject=Hi", true },
        { "https://user@host.example:8080/", true },
        { "", false },
        { "lanternbrook.example", false },
        { "https:lanternbrook.example", false },
        { "https:/lanternbrook.example", false },
        { "https://", false },
        { "https:///etc/passwd", false },
        { "https://?q", false },
        { "mailto:", false },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "ftp://files.example", false },
        { "httpx://host.example", false },
        { " https://host.example", false },
        { "https://host.example/a b", false },
        { "https://host.example/\tx", false },
        { "https://host.example/\nx", false },
        { std::string("https://host.example/\0x", 23), false },
        { "https://host.example/\x7F", false },
        { "https://h\xC3\xA9llo.example", false },
        { "--help", false },
        { "-https://host.example", false },
        { ":https://host.example", false },
    };
    for (const Case& test : cases) {
        // Emptied per case so that the expected size is 1 or 0 whatever came before.
        opened.clear();
        EXPECT_EQ(Browser::IsOpenableAddress(test.address), test.isOpened) << test.address;
        EXPECT_EQ(Browser::OpenAddress(test.address), test.isOpened) << test.address;
        EXPECT_EQ(opened.size(), test.isOpened ? 1u : 0u) << test.address;
        if (test.isOpened) {
            EXPECT_EQ(opened.front(), test.address);
        }
    }
}

TEST_F(BrowserTest, RefusalsAreLoggedWithControlCharactersEscaped)
{
    EXPECT_FALSE(Browser::OpenAddress("file:///etc/passwd"));
    EXPECT_FALSE(Browser::OpenAddress("https://host.example/\nWARNING fake line"));
    EXPECT_FALSE(Browser::OpenAddress("x\\y\xC3\xA9"));
    // The newline becomes \x0A, so a refused address cannot start a log line of its own. The
    // backslash is escaped as well, as \x5C, which keeps a literal backslash apart from an escape.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{ "Refused to open address: file:///etc/passwd",
                                         "Refused to open address: https://host.example/\\x0AWARNING fake line",
                                         "Refused to open address: x\\x5Cy\\xC3\\xA9" }));
    EXPECT_TRUE(opened.empty());
}

TEST_F(BrowserTest, AFailingOpenerIsReported)
{
    // The returned opener is dropped on purpose: the fixture already holds the one from before the
    // test and restores that.
    Browser::SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Browser::OpenAddress("https://host.example"));
}

// The real opener, pointed at a stand-in xdg-open that reports its arguments through a pipe.
TEST(BrowserSpawn, PassesTheAddressAsOneArgumentWithoutAShell)
{
    const std::filesystem::path folder = Testing::MakeTempFolder("browser");
    const std::filesystem::path pipePath = folder / "arguments";
    // The pipe has to exist before the script runs, otherwise the shell's redirection would create
    // an ordinary file in its place.
    ASSERT_EQ(::mkfifo(pipePath.c_str(), 0600), 0);
    {
        // The block closes the stream, so the script is complete and no longer open for writing
        // when it is executed.
        std::ofstream script(folder / "xdg-open");
        // printf repeats its format for each argument, so the count comes first and every argument
        // ends in a bar. One argument "a" would give "1|a|".
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << pipePath.string() << "'\n";
    }
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);

    // Without O_NONBLOCK this open would wait for a writer that is only started further down.
    const int reader = ::open(pipePath.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const char* oldPath = std::getenv("PATH");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", folder.c_str(), 1);
    // Every character a shell would act on, and no whitespace (which the check refuses anyway).
    const std::string address = "https://host.example/?a=$(touch${IFS}pwned)&b=`id`;c='x'|d>e";
    const bool isStarted = Browser::SpawnSystemOpener(address);
    ::setenv("PATH", savedPath.c_str(), 1);
    ASSERT_TRUE(isStarted);

    std::string received;
    // A read of 0 before any data means the script has not opened the pipe yet, so the loop goes
    // on. After data it means the script has closed its end and the report is complete.
    for (;;) {
        // Waits at most 20 seconds per round, so a script that does not report fails the test
        // instead of hanging it.
        pollfd wait{ reader, POLLIN, 0 };
        ASSERT_GT(::poll(&wait, 1, 20000), 0) << "the stand-in opener did not report";
        char buffer[512];
        const ssize_t count = ::read(reader, buffer, sizeof buffer);
        if (count > 0)
            received.append(buffer, static_cast<size_t>(count));
        else if (count == 0 && !received.empty())
            break;
        else if (count < 0 && errno != EAGAIN)
            FAIL() << "read failed";
    }
    ::close(reader);
    // The leading 1 shows that the address was not split, and the equal text shows that nothing in
    // it was expanded.
    EXPECT_EQ(received, "1|" + address + "|");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    std::filesystem::remove_all(folder);
}

TEST(BrowserSpawn, AMissingOpenerIsAWarningNotACrash)
{
    const std::filesystem::path folder = Testing::MakeTempFolder("browser-empty");
    Engine::LogCapture log;
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", folder.c_str(), 1);
    const bool isStarted = Browser::SpawnSystemOpener("https://host.example");
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_FALSE(isStarted);
    // The expected text stops at the opening bracket, which leaves the reason after it open.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Could not open address: https://host.example ("), 1);
    std::filesystem::remove_all(folder);
}

} // namespace
