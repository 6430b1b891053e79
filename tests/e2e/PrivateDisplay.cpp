#include "e2e/PrivateDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace E2E {
namespace {

// A busy machine can take a while to start a server; a dead one never writes its number.
constexpr int kStartTimeoutMilliseconds = 30000;

// Reads the display number Xvfb writes once it accepts connections; empty if it ends first.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd waiting{fd, POLLIN, 0};
    while (poll(&waiting, 1, kStartTimeoutMilliseconds) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    return number;
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        error_ = "cannot make a pipe";
        return;
    }
    server_ = fork();
    if (server_ == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    const std::string number = server_ > 0 ? ReadDisplayNumber(pipeEnds[0]) : "";
    close(pipeEnds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start";
        Stop();
        return;
    }
    name_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() {
    Stop();
}

void PrivateDisplay::Stop() {
    if (server_ <= 0) {
        return;
    }
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = -1;
    name_.clear();
}

}  // namespace E2E
