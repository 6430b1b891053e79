/*
 * Checks which addresses Application::OpenURL passes on and which it refuses. The fixture swaps
 * the real opener for one that only records its argument, so nothing is launched, and puts the
 * settings back afterwards.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Debug.h"

namespace Engine {
namespace {

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The recording opener captures this fixture, so it has to be removed before the fixture
        // is destroyed.
        Application::SetUrlOpener(nullptr);
        Debug::SetConsoleEnabled(true);
    }

    std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, WebAddressesAreHandedOnUnchanged) {
    // Upper case, a port, a query, a fragment and percent escapes all have to come through exactly
    // as written, without being tidied up.
    const std::string accepted[] = {
        "https://example.com",
        "http://example.com/privacy-policy.html",
        "HTTPS://Example.COM:8443/terms?lang=en&v=2#top",
        "https://sub.example-site.org/a%20b/(c)/~d",
    };
    for (const std::string& url : accepted) {
        EXPECT_TRUE(Application::OpenURL(url)) << url;
    }
    EXPECT_EQ(opened, std::vector<std::string>(std::begin(accepted), std::end(accepted)));
}

TEST_F(OpenUrlTest, EverythingElseIsRefusedWithAWarning) {
    // Covers other schemes, a missing scheme or host, a user name before the host, shell
    // characters, spaces, a line break, a broken percent escape, a port that is not a number, and
    // the empty string.
    const std::string refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "JavaScript://example.com/%0Aalert(1)",
        "ftp://example.com/file",
        "example.com",
        "https://example.com/\"; rm -rf ~",
        "https://example.com/; rm -rf /",
        "https://example.com/`reboot`",
        "https://$(reboot)/",
        "https://user@evil.example/",
        "https://example.com/\nWarning: forged log line",
        "https://example.com/%zz",
        "https://example.com:port/",
        "https://",
        "http:///path",
        " https://example.com",
        "https://exa mple.com",
        "https://-example.com",
        "",
    };
    LogCapture log;
    for (const std::string& url : refused) {
        EXPECT_FALSE(Application::OpenURL(url)) << url;
    }
    EXPECT_TRUE(opened.empty());
    // Exactly one warning per refused address, neither none nor two.
    EXPECT_EQ(log.Count(LogType::Warning), static_cast<int>(std::size(refused)));
    for (const std::string& message : log.Messages(LogType::Warning)) {
        // The address with a line break must not split its warning into two log lines.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST_F(OpenUrlTest, AFailedOpenIsReported) {
    // The address itself is valid, so the false result can only come from the opener.
    Application::SetUrlOpener([](const std::string&) { return false; });

    EXPECT_FALSE(Application::OpenURL("https://example.com"));
}

}  // namespace
}  // namespace Engine
