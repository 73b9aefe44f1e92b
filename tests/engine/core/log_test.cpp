/*
 * Checks how log text becomes one printed line, with colour tags turned into escape sequences for
 * a terminal and dropped elsewhere. The first test compares the two line builders directly. The
 * second swaps the process's standard output for a pipe and then a pseudo-terminal and reads back
 * what arrives, and the third listens to the log with printing off. Printing and the listener list
 * are shared by the whole process, so the tests that change them set them again.
 */
#include "engine/core/log.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Log, EachTextIsOneLineAndItsColourTagsAreColoursOnATerminalAndGoneElsewhere) {
    struct Case {
        std::string_view text, plain, terminal;
    };
    // Closing an inner tag goes back to the outer colour, not to the default: after blue, the
    // sequence for 255;0;0 is sent again. The last two digits of #FF000080 change nothing in the
    // output. An unknown colour or a cut-off tag stays as text, yet a closing colour tag after it
    // is still consumed and resets the colour.
    const Case cases[] = {
        {"Loaded!", "Loaded!", "Loaded!"},
        {"a\n[exception] forged", "a\\n[exception] forged", "a\\n[exception] forged"},
        {"\x1b[2Jwiped\r\tout\x7f", "\\x1B[2Jwiped\\r\\tout\\x7F", "\\x1B[2Jwiped\\r\\tout\\x7F"},
        {"Ёж \xC2\x9B"
         "2J",
         "Ёж \\u009B2J", "Ёж \\u009B2J"},
        {"<color=#00FF00>DataManager: </color>PhaseProgrss <color=#64D90B>SAVED</color>",
         "DataManager: PhaseProgrss SAVED",
         "\x1b[38;2;0;255;0mDataManager: \x1b[39mPhaseProgrss \x1b[38;2;100;217;11mSAVED\x1b[39m"},
        {"<color=#FF000080>red <color=#0000ff>blue</color> red", "red blue red",
         "\x1b[38;2;255;0;0mred \x1b[38;2;0;0;255mblue\x1b[38;2;255;0;0m red\x1b[39m"},
        {"<color=red>x <b>y</b> a < b</color>", "<color=red>x <b>y</b> a < b", "<color=red>x <b>y</b> a < b\x1b[39m"},
        {"<color=#12345G>x <color=#00FF00", "<color=#12345G>x <color=#00FF00", "<color=#12345G>x <color=#00FF00"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(Log::Line(LogLevel::Warning, each.text), "[warning] " + std::string(each.plain));
        EXPECT_EQ(Log::TerminalLine(LogLevel::Warning, each.text), "[warning] " + std::string(each.terminal));
    }
}

/// What one call to the log prints on a standard output of this descriptor, read back from the other end.
std::string Printed(int out, int readEnd, std::string_view text) {
    // Text still buffered from before would otherwise come out on the swapped descriptor and be
    // read back as part of the result.
    std::fflush(stdout);
    const int kept = dup(STDOUT_FILENO);
    dup2(out, STDOUT_FILENO);
    Log::SetPrinting(true);
    Log::Write(LogLevel::Info, text);
    // The line must have reached the descriptor by the time Write returns, because nothing here
    // flushes before the real output is put back.
    dup2(kept, STDOUT_FILENO);
    close(kept);
    // Closes the last writing end, so that reading an empty pipe ends at once instead of blocking.
    close(out);
    std::string printed(4096, '\0');
    // A failed read gives -1, which is raised to 0 and so yields an empty string.
    printed.resize(static_cast<std::size_t>(std::max<ssize_t>(0, read(readEnd, printed.data(), printed.size()))));
    close(readEnd);
    return printed;
}

TEST(Log, PrintsColoursOnlyToATerminal) {
    constexpr std::string_view kText = "<color=#00FF00>DataManager: </color>one\nline";
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    EXPECT_EQ(Printed(pipeEnds[1], pipeEnds[0], kText), "[info] DataManager: one\\nline\n");

    int master = -1, terminal = -1;
    ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
    termios raw{};
    tcgetattr(terminal, &raw);
    // Without raw mode the terminal would turn the final line feed into a carriage return and a
    // line feed, and the comparison would fail.
    cfmakeraw(&raw);
    tcsetattr(terminal, TCSANOW, &raw);
    EXPECT_EQ(Printed(terminal, master, kText), "[info] \x1b[38;2;0;255;0mDataManager: \x1b[39mone\\nline\n");
}

TEST(Log, ListenersHearTheTextAsGivenAndMakeThePrintedLineOfIt) {
    std::vector<std::string> heard;
    Log::SetPrinting(false);
    Log::Written().Add([&heard](LogLevel level, std::string_view text) {
        heard.insert(heard.end(), {std::string(text), Log::Line(level, text)});
    });
    Log::Write(LogLevel::Info, "<color=#00FF00>tag</color>\n[exception] x");
    // The listener refers to a local vector, so it must be gone before this test returns.
    Log::Written().Clear();
    Log::SetPrinting(true);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"<color=#00FF00>tag</color>\n[exception] x", "[info] tag\\n[exception] x"}));
}

}  // namespace
