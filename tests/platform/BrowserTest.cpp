#include "platform/Browser.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace bellacove::platform {
namespace {

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Browser::setLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return launchResult;
        });
    }
    void TearDown() override { Browser::setLauncher({}); }

    std::vector<std::vector<std::string>> launched;
    bool launchResult = true;
};

TEST_F(BrowserTest, WebAddressGoesToTheOpenerAsOneLiteralArgument) {
    const std::string addresses[] = {
        "https://example.com/",
        "http://example.com",
        "HTTPS://Example.com/Shop?id=5#top",
        "https://example.com/?q=$(id)&r=`id`;x|y<z>'\"\\*~!{}",
        "https://example.com/--help",
        "https://예시.kr/경로",
    };
    for (const std::string& address : addresses) {
        launched.clear();
        EXPECT_TRUE(Browser::open(address)) << address;
        ASSERT_EQ(launched.size(), 1u) << address;
        EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", address}));
    }
    launchResult = false;
    EXPECT_FALSE(Browser::open("https://example.com/"));
}

TEST_F(BrowserTest, AnythingButAnHttpAddressIsRefusedWithoutStartingAnything) {
    const std::string addresses[] = {
        "",
        "example.com",
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "xdg-open",
        "-https://example.com",
        "https:",
        "https://",
        "https:///path",
        "http:example.com",
        "http://exa mple.com",
        "https://example.com/\n",
        "https://example.com/\r\nrm -rf",
        std::string("https://example.com/\0x", 22),
        "https://example.com/\x7F",
        "https://example.com/\t",
    };
    for (const std::string& address : addresses) {
        EXPECT_FALSE(Browser::open(address)) << address;
    }
    EXPECT_TRUE(launched.empty());
}

TEST(BrowserSpawnTest, OpenerReceivesTheAddressUntouchedByAnyShell) {
    const test::TempDir dir;
    const std::string fifo = (dir.path() / "argv").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto opener = dir.path() / "xdg-open";
    test::writeBytes(opener,
                     "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$BELLACOVE_TEST_FIFO\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    test::ScopedEnv env{{"PATH", dir.path().string() + ":" + (path ? path : "/usr/bin:/bin")},
                        {"BELLACOVE_TEST_FIFO", fifo}};

    const std::string address = "https://example.com/?q=$(touch${IFS}pwned)&a=`id`;b|c>d";
    ASSERT_TRUE(Browser::open(address));
    // Blocks until the opener writes; the alarm only guards against a hung run.
    ::alarm(60);
    const int fd = ::open(fifo.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::string received;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) received.append(buffer, n);
    ::close(fd);
    ::alarm(0);
    EXPECT_EQ(received, "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(BrowserSpawnTest, MissingOpenerIsReportedAsNotStarted) {
    const test::TempDir empty;
    test::ScopedEnv env{{"PATH", empty.path().string()}};
    EXPECT_FALSE(Browser::open("https://example.com/"));
    EXPECT_FALSE(Browser::spawn({}));
    EXPECT_FALSE(Browser::spawn({"/nonexistent/opener", "x"}));
}

}  // namespace
}  // namespace bellacove::platform
