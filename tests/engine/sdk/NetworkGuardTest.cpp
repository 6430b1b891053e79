/*
 * Checks the guard that confines network use in tests to the local machine. Small helpers build
 * socket addresses from text and pass them to the guard's yes-or-no check; the last test runs the
 * aborting checks in a child process and matches the message they print.
 */
#include "support/NetworkGuard.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/un.h>

#include <cstring>

namespace {

// The text has to be a valid dotted address, because the result of inet_pton is not checked. The
// port is stored in network byte order.
sockaddr_in V4(const char* text) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(80);
    inet_pton(AF_INET, text, &address.sin_addr);
    return address;
}

sockaddr_in6 V6(const char* text) {
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(80);
    inet_pton(AF_INET6, text, &address.sin6_addr);
    return address;
}

bool Allowed(const sockaddr_in& address) {
    return NetworkGuard::IsAllowedAddress(reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

bool Allowed(const sockaddr_in6& address) {
    return NetworkGuard::IsAllowedAddress(reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

TEST(NetworkGuardTest, OnlyThisMachineIsReachable) {
    const struct {
        const char* address;
        bool allowed;
    } v4[] = {{"127.0.0.1", true}, {"127.255.1.2", true}, {"10.0.0.1", false}, {"192.168.1.1", false},
              {"8.8.8.8", false},  {"0.0.0.0", false},    {"128.0.0.1", false}};
    for (const auto& c : v4) {
        EXPECT_EQ(Allowed(V4(c.address)), c.allowed) << c.address;
    }
    // The ::ffff: forms carry an IPv4 address inside IPv6 and are judged by that inner address.
    const struct {
        const char* address;
        bool allowed;
    } v6[] = {{"::1", true},
              {"::ffff:127.0.0.1", true},
              {"::ffff:8.8.8.8", false},
              {"2001:db8::1", false},
              {"fe80::1", false}};
    for (const auto& c : v6) {
        EXPECT_EQ(Allowed(V6(c.address)), c.allowed) << c.address;
    }
    // Unix sockets never leave the machine.
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    EXPECT_TRUE(NetworkGuard::IsAllowedAddress(reinterpret_cast<const sockaddr*>(&local), sizeof local));
    EXPECT_TRUE(NetworkGuard::IsAllowedAddress(nullptr, 0)) << "a connected socket sends without an address";
    sockaddr_in truncated = V4("127.0.0.1");
    // Four bytes cover the family and port but none of the IP address, so even a loopback address
    // is refused when cut this short.
    EXPECT_FALSE(NetworkGuard::IsAllowedAddress(reinterpret_cast<const sockaddr*>(&truncated), 4));
}

TEST(NetworkGuardTest, OnlyLocalhostMayBeLookedUp) {
    EXPECT_TRUE(NetworkGuard::IsAllowedName("localhost"));
    // A lookup without a host name asks about no other machine.
    EXPECT_TRUE(NetworkGuard::IsAllowedName(nullptr));
    EXPECT_FALSE(NetworkGuard::IsAllowedName("example.com"));
    // The whole name has to match; beginning with localhost is not enough.
    EXPECT_FALSE(NetworkGuard::IsAllowedName("localhost.example.com"));
}

// The check itself, never a real connect: nothing is sent anywhere.
TEST(NetworkGuardTest, ARefusalSaysSoAndAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the service thread may be running
    const sockaddr_in outside = V4("203.0.113.7");
    // The pattern is a regular expression matched against the child's error output, hence the
    // escaped brackets.
    EXPECT_DEATH(
        NetworkGuard::CheckAddress("connect", reinterpret_cast<const sockaddr*>(&outside), sizeof outside),
        "\\[NetworkGuard\\] refused connect to 203.0.113.7");
    EXPECT_DEATH(NetworkGuard::CheckName("example.com"),
                 "\\[NetworkGuard\\] refused getaddrinfo to example.com");
}

}  // namespace
