// The console: output flushed before input is read, after every operation at a terminal, at exit.
#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>

#include "dos/console.h"
#include "pipe.h"

namespace {

// Runs a console over pipes and over a pseudo-terminal and checks when its bytes reach the other
// end. On a pipe, output stays buffered until a word is read, flush() is called or the console
// exits; on a terminal it arrives after the write itself. The expected texts hold CR LF wherever
// the test wrote LF.
TEST(Console, RedirectedOutputWaitsUntilInputIsRead)
{
    test::Pipe in, out;
    in.send("inp bm\n");
    ::fcntl(in.read_end, F_SETFL, 0);
    dos::Console con(in.read_end, out.write_end);
    con.write("Enter old name: ");
    EXPECT_EQ(out.take(), "");
    char word[20];
    con.read_word(word, sizeof word);
    EXPECT_EQ(out.take(), "Enter old name: ");
    con.write("Enter new name: ");
    con.read_word(word, sizeof word);  // already buffered input still flushes first
    EXPECT_EQ(out.take(), "Enter new name: ");
    con.write("done\n");
    con.flush();
    EXPECT_EQ(out.take(), "done\r\n");
}

TEST(Console, TerminalOutputIsFlushedAfterEveryOperation)
{
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios t{};
    ::tcgetattr(slave, &t);
    // With OPOST left on, the terminal could add a CR of its own, and the six bytes read below
    // would no longer show what the console wrote.
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    ::tcsetattr(slave, TCSANOW, &t);
    {
        dos::Console con(slave, slave);
        con.write("line\n");
        char buf[16] = {};
        EXPECT_EQ(::read(master, buf, sizeof buf), 6);
        EXPECT_STREQ(buf, "line\r\n");
    }
    ::close(slave);
    ::close(master);
}

struct Ended {
    int status;
};

TEST(Console, ExitFlushesBeforeTheProgramEnds)
{
    test::Pipe in, out;
    dos::Console con(in.read_end, out.write_end);
    // Throwing takes the place of ending the process: it unwinds out of exit(), so the pipe can
    // still be looked at.
    dos::Console::set_exit_handler([](int status) { throw Ended{status}; });
    con.write("Input file too large?\n");
    try {
        con.exit(1);
    } catch (const Ended& e) {
        EXPECT_EQ(e.status, 1);
    }
    // The handler is static and would outlast this test's console.
    dos::Console::set_exit_handler(nullptr);
    EXPECT_EQ(out.take(), "Input file too large?\r\n");
}

}  // namespace
