// makeclone at a terminal, through a pseudo-terminal: the prompt is out before the program waits,
// and both names may be typed on one line.
#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include "scratch.h"

namespace {

// Plays a user at a keyboard, to check what a pipe does not show: that each prompt is out before
// the program blocks for input. Terminal starts the program on the far side of a pseudo-terminal,
// type sends keys, and screen_until gathers everything printed so far. A test alternates the two
// and calls exit_status once at the end, which collects the child so that the destructor does not
// kill it.
const std::string OLD_PROMPT = "Enter old name (e.g. inp): ";
const std::string NEW_PROMPT = "Enter new name (e.g. bm): ";

class Terminal {
public:
    explicit Terminal(const std::string& dir)
    {
        int slave = -1;
        // A failure leaves the fields at -1, so started() is false and the test stops at its
        // ASSERT_TRUE.
        if (::openpty(&master_, &slave, nullptr, nullptr, nullptr) != 0) return;
        termios t{};
        ::tcgetattr(slave, &t);
        // The bytes on the screen are exactly the program's: no echo, no output processing.
        t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        // Typed names would otherwise appear on the screen, and output processing could turn each
        // CR LF into CR CR LF.
        t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
        ::tcsetattr(slave, TCSANOW, &t);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(master_);
            ::login_tty(slave);
            if (::chdir(dir.c_str()) != 0) ::_exit(126);
            ::execl(MAKECLONE_PATH, "makeclone", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(slave);
    }

    ~Terminal()
    {
        // Once the child has been waited for, its number may belong to another process, so it must
        // not be signalled.
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
    }

    bool started() const { return master_ >= 0 && pid_ > 0; }

    // ASSERT_EQ returns from this method alone; the test itself goes on.
    void type(const std::string& keys) { ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }

    // Everything on the screen so far, once it ends with `expected` or after a few seconds.
    const std::string& screen_until(const std::string& expected)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!screen_.ends_with(expected) && std::chrono::steady_clock::now() < deadline) {
            pollfd p{master_, POLLIN, 0};
            // Short waits let the loop look at the deadline again.
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[256];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0) break;  // the program has ended and closed the terminal
            screen_.append(buf, static_cast<std::size_t>(n));
        }
        // After a timeout the text is returned as it stands, so the caller's comparison shows what
        // did arrive.
        return screen_;
    }

    bool running()
    {
        int status = 0;
        // WNOHANG makes this return at once, with 0 while the child has not ended.
        return ::waitpid(pid_, &status, WNOHANG) == 0;
    }

    int exit_status()
    {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    int master_ = -1;
    pid_t pid_ = -1;
    bool exited_ = false;
    std::string screen_;
};

TEST(MakecloneTerminal, EachPromptIsShownBeforeTheProgramWaits)
{
    test::ScratchDir dir;
    dir.write("inp.mak", "inp\n");
    Terminal term(dir.path());
    ASSERT_TRUE(term.started());

    EXPECT_EQ(term.screen_until(OLD_PROMPT), OLD_PROMPT);
    EXPECT_TRUE(term.running());
    term.type("inp\n");
    EXPECT_EQ(term.screen_until(NEW_PROMPT), OLD_PROMPT + NEW_PROMPT);
    EXPECT_TRUE(term.running());
    term.type("bm\n");
    const std::string tail = "Cannot open file inpowl.mak\r\n";
    EXPECT_EQ(term.screen_until(tail), OLD_PROMPT + NEW_PROMPT + "Cannot open file inpb.mak\r\n" +
                                           "Cannot open file inpmfc.mak\r\n" + tail);
    EXPECT_EQ(term.exit_status(), 0);
    EXPECT_EQ(dir.files().at("bm.mak"), "bm\r\n");
}

TEST(MakecloneTerminal, BothNamesOnOneLine)
{
    test::ScratchDir dir;
    dir.write("inpowl.mak", "INP\n");
    Terminal term(dir.path());
    ASSERT_TRUE(term.started());

    EXPECT_EQ(term.screen_until(OLD_PROMPT), OLD_PROMPT);
    term.type("inp bm\n");
    // The second prompt is printed although both names have already been typed.
    const std::string expected = OLD_PROMPT + NEW_PROMPT + "Cannot open file inp.mak\r\n" +
                                 "Cannot open file inpb.mak\r\n" + "Cannot open file inpmfc.mak\r\n";
    EXPECT_EQ(term.screen_until(expected), expected);
    EXPECT_EQ(term.exit_status(), 0);
    EXPECT_EQ(dir.files().at("bmowl.mak"), "BM\r\n");
}

}  // namespace
