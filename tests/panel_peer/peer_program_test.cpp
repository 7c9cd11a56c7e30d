#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "panel_peer/raw_client.h"

namespace panel_peer {
namespace {

// The panel_peer program driven through its standard input and output, as a test that starts
// the real zub would drive it.
class PeerProgram {
public:
    bool start(const std::vector<std::string>& arguments) {
        int toChild[2], fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) < 0 || ::pipe2(fromChild, O_CLOEXEC) < 0) return false;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            std::vector<char*> argv{const_cast<char*>(PANEL_PEER_PROGRAM)};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(PANEL_PEER_PROGRAM, argv.data());
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
        endpoint_ = readLine();
        return !endpoint_.empty() && endpoint_.rfind("error", 0) != 0;
    }
    ~PeerProgram() {
        closeInput();
        if (out_ >= 0) ::close(out_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    std::string command(const std::string& line) {
        const std::string text = line + "\n";
        if (::write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return {};
        return readLine();
    }

    // Ends its input and waits for a clean exit.
    bool finishes() {
        closeInput();
        int status = 0;
        for (int i = 0; i < 500; ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            ::usleep(10000);
        }
        return false;
    }

    const std::string& endpoint() const { return endpoint_; }

private:
    void closeInput() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }

    std::string readLine() {
        for (;;) {
            const auto newline = buffer_.find('\n');
            if (newline != std::string::npos) {
                std::string line = buffer_.substr(0, newline);
                buffer_.erase(0, newline + 1);
                return line;
            }
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) return {};
            char chunk[4096];
            const ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::string endpoint_;
};

std::vector<std::string> Fast(std::vector<std::string> arguments) {
    for (const char* a :
         {"--response-delay", "1", "--hangup-check", "5", "--start-delay", "20", "--gap", "5"})
        arguments.push_back(a);
    return arguments;
}

TEST(PeerProgram, ProtocolXOverTcp) {
    PeerProgram program;
    ASSERT_TRUE(program.start(Fast({"--family", "x", "--tcp", "--zones", "1"}))) << program.endpoint();
    EXPECT_EQ(program.command("endpoint"), "ok " + program.endpoint());
    EXPECT_EQ(program.command("zone 1 01"), "ok");
    EXPECT_EQ(program.command("set session 9"), "ok");

    RawClient client;
    ASSERT_TRUE(client.open(TransportKind::Tcp, program.endpoint()));
    ASSERT_TRUE(client.send(Hex("0F 36 00 51 00 00 00 01 02 03 04 05 06 00 D7 36")));
    EXPECT_EQ(client.read(21, 2000).size(), 21u);
    EXPECT_EQ(program.command("state"),
              "ok link=1 connections=1 loggedIn=1 session=9 classicLoggedIn=0 misses=0");
    ASSERT_TRUE(client.send(Hex("08 36 00 2E 09 00 00 4C 53")));
    EXPECT_EQ(program.command("wait 2E 1000"), "ok 3");
    const Bytes zones = client.read(21, 2000);
    ASSERT_EQ(zones.size(), 21u);
    EXPECT_EQ(zones[9], 0x01);

    const std::string log = program.command("log 3");
    EXPECT_EQ(log.rfind("ok 3 ", 0), 0u) << log;
    EXPECT_NE(log.find(",pc,0836002E0900004C53,TP_ASK_STATO_ZONE,-"), std::string::npos) << log;
    EXPECT_NE(log.find(",panel,0B36002E090000000101"), std::string::npos) << log;

    EXPECT_EQ(program.command("fault silent on"), "ok");
    ASSERT_TRUE(client.send(Hex("08 36 00 2E 09 00 00 4C 53")));
    EXPECT_EQ(ToHex(client.readFor(100)), "");
    EXPECT_EQ(program.command("fault silent off"), "ok");
    EXPECT_EQ(program.command("fault badCrc once low"), "ok");
    EXPECT_EQ(program.command("fault splitBurst 50"), "ok");
    EXPECT_EQ(program.command("fault blackhole on"), "ok");
    EXPECT_EQ(program.command("fault blackhole off"), "ok");
    EXPECT_EQ(program.command("violations"), "ok crc=0 sync=0 byte2=0 length=0");
    EXPECT_EQ(program.command("wait 80 50"), "timeout");
    EXPECT_EQ(program.command("fault nonsense"), "error unknown fault nonsense");
    EXPECT_EQ(program.command("zone x"), "error bad arguments");
    EXPECT_EQ(program.command("bogus"), "error unknown command bogus");
    EXPECT_EQ(program.command("quit"), "ok");
    EXPECT_TRUE(program.finishes());
}

TEST(PeerProgram, ClassicOverPty) {
    PeerProgram program;
    ASSERT_TRUE(program.start(Fast({"--family", "classic", "--pty"}))) << program.endpoint();
    EXPECT_EQ(program.endpoint().rfind("/dev/pts/", 0), 0u) << program.endpoint();
    EXPECT_EQ(program.command("relay 1 1"), "ok");
    EXPECT_EQ(program.command("queue-state 7"), "ok");

    RawClient client;
    ASSERT_TRUE(client.open(TransportKind::Pty, program.endpoint()));
    EXPECT_EQ(ToHex(client.read(11, 2000)), "0A 36 00 07 00 01 00 01 01 2A 4C");
    ASSERT_TRUE(client.send(Hex("0F 36 00 02 00 14 00 01 02 03 04 05 06 02 00 EA")));
    EXPECT_EQ(ToHex(client.read(10, 2000)), "09 36 00 01 00 14 00 00 DD 32");
    ASSERT_TRUE(client.send(Hex("08 36 00 07 00 00 00 61 04")));
    EXPECT_EQ(ToHex(client.read(10, 2000)), "09 36 00 01 00 07 04 01 FB 61");
    // End of input ends the program.
    EXPECT_TRUE(program.finishes());
}

TEST(PeerProgram, RefusesBadArguments) {
    PeerProgram program;
    EXPECT_FALSE(program.start({"--family", "z"}));
    EXPECT_EQ(program.endpoint(), "error bad value for family: z");
}

}  // namespace
}  // namespace panel_peer
