#pragma once

#include <sys/socket.h>

// Tests never reach another machine. Linked into every test binary and preloaded into every game run of the
// end-to-end tests, the guard replaces connect, sendto, sendmsg and getaddrinfo: an address off this machine
// or a name look-up other than "localhost" prints "[NetworkGuard] refused ..." and aborts before anything
// is sent.
namespace NetworkGuard {

// Loopback, local (unix) and kernel (netlink) sockets, and "no address" (an already connected socket).
bool IsAllowedAddress(const sockaddr* address, socklen_t length);
bool IsAllowedName(const char* name);
// Aborts with the refusal line when the address or name is not allowed.
void CheckAddress(const char* call, const sockaddr* address, socklen_t length);
void CheckName(const char* name);

}  // namespace NetworkGuard
