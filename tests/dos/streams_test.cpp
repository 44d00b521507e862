// Text-mode decoding and encoding: CR dropped, Ctrl-Z ends, LF -> CR LF, word reading, errors.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <vector>

#include "dos/text_input.h"
#include "dos/text_output.h"
#include "pipe.h"

namespace {

// Feeds exact bytes through pipes to the text decoder and takes the encoder's bytes back out of
// them. Input tests make the read end blocking again, since Pipe sets it non-blocking, and mostly
// close the write end first so that reading meets an end instead of waiting. Output tests keep it
// non-blocking, so take() returns an empty string while text is still buffered.
std::string read_all(dos::TextInput& in)
{
    std::string text;
    for (int c; (c = in.get()) != dos::END;) text += static_cast<char>(c);
    return text;
}

struct Decoding {
    // A std::string with a length, because one case has a zero byte in its middle.
    std::string bytes;
    std::string text;
};

TEST(TextInput, DropsCrAndEndsAtTheFirstCtrlZ)
{
    // The literals are split after \x1a because the 'a' of "after" would be read as another hex
    // digit. The length 9 keeps the text behind the zero byte: 4 + 1 + 4.
    const Decoding cases[] = {
        {"a\r\nb\n", "a\nb\n"},
        {"lone\rcr", "lonecr"},
        {"\r\r\r", ""},
        {"stop\x1a" "after\x1a" "more", "stop"},
        {std::string("zero\0kept", 9), std::string("zero\0kept", 9)},
        {"\xff\x80", "\xff\x80"},
    };
    for (const Decoding& c : cases) {
        test::Pipe p;
        p.send(c.bytes);
        p.close_write();
        ::fcntl(p.read_end, F_SETFL, 0);
        dos::TextInput in(p.read_end);
        EXPECT_EQ(read_all(in), c.text);
        // In the Ctrl-Z case "after" still follows in the input, so the end has to be remembered.
        EXPECT_EQ(in.get(), dos::END);  // and it stays ended
        EXPECT_TRUE(in.ended());
        EXPECT_FALSE(in.failed());
    }
}

TEST(TextInput, ReadErrorEndsTheStreamAsFailed)
{
    // A directory can be opened for reading, but read() on it fails, which gives an error rather
    // than an ordinary end.
    const int fd = ::open("/", O_RDONLY);
    ASSERT_GE(fd, 0);
    dos::TextInput in(fd);
    EXPECT_EQ(in.get(), dos::END);
    EXPECT_TRUE(in.failed());
    ::close(fd);
}

struct Words {
    std::string bytes;
    std::vector<std::string> words;       // what each read stores in a 6-byte buffer
    std::vector<std::size_t> lengths;     // what each read returns
};

TEST(TextInput, ReadsWordsOfAnyLength)
{
    // CR is dropped inside a word too, so "in\rp" reads as "inp", while Ctrl-Z ends the word and
    // the input with it.
    const Words cases[] = {
        {"inp bm\n", {"inp", "bm", ""}, {3, 2, 0}},
        {" \t\r\n\v\finp\f\vbm", {"inp", "bm", ""}, {3, 2, 0}},
        {"toolongword next", {"toolo", "next", ""}, {11, 4, 0}},  // cut in the buffer, consumed whole
        {"", {"", ""}, {0, 0}},
        {"inp\x1a" "bm", {"inp", ""}, {3, 0}},
        {"in\rp", {"inp"}, {3}},
    };
    for (const Words& c : cases) {
        test::Pipe p;
        p.send(c.bytes);
        p.close_write();
        ::fcntl(p.read_end, F_SETFL, 0);
        dos::TextInput in(p.read_end);
        for (std::size_t k = 0; k < c.words.size(); ++k) {
            char word[6];
            // Six bytes hold five characters and the terminator, so a result above 5 means a cut
            // word: "toolongword" returns 11 and stores "toolo". At the end of input the result is
            // 0 and the word is empty.
            EXPECT_EQ(in.read_word(word, sizeof word), c.lengths[k]) << c.bytes;
            EXPECT_STREQ(word, c.words[k].c_str()) << c.bytes;
        }
    }
}

TEST(TextInput, LeavesTheEndingWhiteSpaceUnread)
{
    test::Pipe p;
    p.send("inp\tbm");
    p.close_write();
    ::fcntl(p.read_end, F_SETFL, 0);
    dos::TextInput in(p.read_end);
    char word[20];
    in.read_word(word, sizeof word);
    EXPECT_EQ(in.get(), '\t');
}

TEST(TextInput, TakesAWordWithoutWaitingForMoreInput)
{
    test::Pipe p;
    p.send("inp bm\n");  // the write end stays open: a read past this would block
    ::fcntl(p.read_end, F_SETFL, 0);
    dos::TextInput in(p.read_end);
    char word[20];
    in.read_word(word, sizeof word);
    in.read_word(word, sizeof word);
    EXPECT_STREQ(word, "bm");
}

TEST(TextOutput, WritesEveryLfAsCrLf)
{
    test::Pipe p;
    dos::TextOutput out(p.write_end, dos::TextOutput::Flushing::when_full);
    // A CR in the text passes through and the LF after it still gets its own, so "b\r\n" goes out
    // as "b\r\r\n".
    out.write("a\nb\r\n");
    out.put('\n');
    out.put('c');
    EXPECT_EQ(p.take(), "");  // buffered until flushed
    EXPECT_TRUE(out.flush());
    EXPECT_EQ(p.take(), "a\r\nb\r\r\n\r\nc");
}

TEST(TextOutput, LongTextGoesOutWhole)
{
    test::Pipe p;
    dos::TextOutput out(p.write_end, dos::TextOutput::Flushing::when_full);
    std::string expected;
    // The 9000 bytes take more than one read of take()'s 4096-byte buffer, yet fit a Linux pipe's
    // usual capacity; nothing reads until the end, so a full pipe would block the writer.
    for (int i = 0; i < 3000; ++i) {
        out.write("x\n");
        expected += "x\r\n";
    }
    out.flush();
    EXPECT_EQ(p.take(), expected);
}

TEST(TextOutput, EveryOperationModeFlushesAtOnce)
{
    test::Pipe p;
    dos::TextOutput out(p.write_end, dos::TextOutput::Flushing::every_operation);
    out.write("prompt: ");
    EXPECT_EQ(p.take(), "prompt: ");
    out.put('\n');
    EXPECT_EQ(p.take(), "\r\n");
}

TEST(TextOutput, WriteErrorIsKept)
{
    // Opening /dev/full works, but writes to it fail as on a full disk.
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    dos::TextOutput out(fd, dos::TextOutput::Flushing::when_full);
    out.write("text\n");
    EXPECT_FALSE(out.flush());
    EXPECT_TRUE(out.failed());
    // The second flush fails as well: an earlier error is not forgotten.
    EXPECT_FALSE(out.flush());
    ::close(fd);
}

}  // namespace
