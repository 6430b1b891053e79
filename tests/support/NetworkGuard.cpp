/*
 * Stands in for four socket calls and passes each one on to the next definition of the same symbol
 * only after its destination has been checked. A wrapper hands its address or name to CheckAddress
 * or CheckName, which either return silently or end the process through Refuse. The check has to
 * come before the forward, since nothing can be called back once the real function has run. The
 * only state kept between calls is the forwarding pointer each wrapper caches.
 */
#include "NetworkGuard.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace NetworkGuard {
namespace {

// Writes straight to the descriptor because abort does not flush stdio buffers, so buffered text
// could be lost.
void WriteText(const char* text) {
    const std::size_t length = std::strlen(text);
    if (write(STDERR_FILENO, text, length) < 0) {
        return;
    }
}

// Ending the process makes the refusal visible even where the caller would have swallowed an error
// code.
[[noreturn]] void Refuse(const char* call, const char* what) {
    WriteText("[NetworkGuard] refused ");
    WriteText(call);
    WriteText(" to ");
    WriteText(what);
    WriteText(": tests never reach another machine\n");
    std::abort();
}

// The address is stored in network byte order; after ntohl the first octet sits in the top eight
// bits, so the whole 127 block counts as loopback.
bool IsLoopbackV4(const in_addr& address) {
    return (ntohl(address.s_addr) >> 24) == 127;
}

// RTLD_NEXT searches the objects loaded after this one; a plain look-up could find the wrapper
// itself and recurse without end. F must match the real signature, as the cast checks nothing.
template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

bool IsAllowedAddress(const sockaddr* address, socklen_t length) {
    // The length is tested before the family is read, so a missing or too short address never gets
    // dereferenced.
    if (!address || length < static_cast<socklen_t>(sizeof(sa_family_t))) {
        return true;
    }
    switch (address->sa_family) {
        case AF_UNSPEC:
        case AF_UNIX:
        case AF_NETLINK:
            return true;
        case AF_INET:
            return length >= static_cast<socklen_t>(sizeof(sockaddr_in)) &&
                   IsLoopbackV4(reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
        case AF_INET6: {
            if (length < static_cast<socklen_t>(sizeof(sockaddr_in6))) {
                return false;
            }
            const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
            if (IN6_IS_ADDR_LOOPBACK(&ip)) {
                return true;
            }
            // A mapped address carries its IPv4 form in the last four of its sixteen bytes,
            // already in network order, so the IPv4 test applies to the copy.
            if (IN6_IS_ADDR_V4MAPPED(&ip)) {
                in_addr mapped{};
                std::memcpy(&mapped, ip.s6_addr + 12, sizeof mapped);
                return IsLoopbackV4(mapped);
            }
            return false;
        }
        // Families not listed above are refused.
        default:
            return false;
    }
}

// The match is exact and case-sensitive, so even a numeric loopback string is refused as a name.
bool IsAllowedName(const char* name) {
    return name == nullptr || std::strcmp(name, "localhost") == 0;
}

void CheckAddress(const char* call, const sockaddr* address, socklen_t length) {
    if (IsAllowedAddress(address, length)) {
        return;
    }
    // This wording stays for families that have no numeric form printed below.
    char text[INET6_ADDRSTRLEN + 16] = "an outside address";
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    } else if (address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    }
    Refuse(call, text);
}

void CheckName(const char* name) {
    if (!IsAllowedName(name)) {
        Refuse("getaddrinfo", name);
    }
}

}  // namespace NetworkGuard

extern "C" {

int connect(int socket, const sockaddr* address, socklen_t length) {
    NetworkGuard::CheckAddress("connect", address, length);
    // The static runs the look-up once, on the first call that passes the check.
    static const auto next = NetworkGuard::Next<int (*)(int, const sockaddr*, socklen_t)>("connect");
    return next(socket, address, length);
}

ssize_t sendto(int socket, const void* buffer, size_t size, int flags, const sockaddr* address,
               socklen_t length) {
    NetworkGuard::CheckAddress("sendto", address, length);
    static const auto next =
        NetworkGuard::Next<ssize_t (*)(int, const void*, size_t, int, const sockaddr*, socklen_t)>("sendto");
    return next(socket, buffer, size, flags, address, length);
}

ssize_t sendmsg(int socket, const msghdr* message, int flags) {
    // A null message has no address to check and is left to the real call.
    if (message) {
        NetworkGuard::CheckAddress("sendmsg", static_cast<const sockaddr*>(message->msg_name),
                                   message->msg_namelen);
    }
    static const auto next = NetworkGuard::Next<ssize_t (*)(int, const msghdr*, int)>("sendmsg");
    return next(socket, message, flags);
}

int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
    NetworkGuard::CheckName(node);
    static const auto next =
        NetworkGuard::Next<int (*)(const char*, const char*, const addrinfo*, addrinfo**)>("getaddrinfo");
    return next(node, service, hints, result);
}

}  // extern "C"
