/*
 * Holds the process-wide settings, focus, quit and exit state in one shared object that the static
 * accessors read and write, and passes web addresses to the browser. OpenURL first has
 * IsOpenableUrl check the scheme, then the host and port, then the rest, and hands on just what
 * passes all three. The address goes to the opener that was set, or to SDL when there is none.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <utility>

#include "engine/platform/Debug.h"
#include "engine/platform/PersistentData.h"

namespace Engine {
namespace {

// quitRequested and exitCode are atomic, so another thread may set them. The other members have no
// lock and must be used from one thread at a time.
struct ApplicationState {
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool focused = true;
    std::atomic<bool> quitRequested = false;
    std::atomic<int> exitCode = 0;
    Application::UrlOpener opener;
    std::string companyName;
    std::string productName;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

bool OpenWithSystemBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Debug::LogWarning(Format("[Application] Cannot open '{0}': {1}", url, SDL_GetError()));
        return false;
    }
    return true;
}

// `lowerPrefix` is in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    // The size test has to come first, as std::equal reads as many characters of text as the
    // prefix has.
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), [](char expected, char actual) {
               return std::tolower(static_cast<unsigned char>(actual)) == expected;
           });
}

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Letters, digits, '.' and '-', optionally followed by ":port".
bool IsHostAndPort(std::string_view authority) {
    // host:8080 splits into host and 8080. Without a colon, find gives npos and substr returns the
    // whole text as the host. A user name before an '@' is refused, since '@' is allowed in
    // neither part.
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    const bool hostValid = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
    if (!hostValid || host.front() == '.' || host.front() == '-') {
        return false;
    }
    if (colon == std::string_view::npos) {
        return true;
    }
    const std::string_view port = authority.substr(colon + 1);
    return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

// Path, query and fragment: only the characters an address may hold, '%' only as an escape.
bool IsAddressRest(std::string_view rest) {
    constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=";
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '%') {
            // Both digits must lie within the text: in "/a%2" the '%' is at 2, and 2 + 2 reaches
            // the size 4, so it is refused, while "/a%20" passes.
            if (i + 2 >= rest.size() || !IsHexDigit(rest[i + 1]) || !IsHexDigit(rest[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!std::isalnum(static_cast<unsigned char>(c)) &&
                   kAllowed.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// The address with anything unprintable shown as '?', so a refused address cannot forge log lines.
std::string Printable(std::string_view text) {
    std::string printable(text);
    std::replace_if(
        printable.begin(), printable.end(),
        [](char c) { return !std::isprint(static_cast<unsigned char>(c)); }, '?');
    return printable;
}

}  // namespace

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

bool Application::runInBackground() {
    return State().runInBackground;
}
void Application::SetRunInBackground(bool run) {
    State().runInBackground = run;
}

bool Application::isFocused() {
    return State().focused;
}
void Application::SetFocused(bool focused) {
    State().focused = focused;
}

void Application::Quit() {
    // Stays set once requested; no function here clears it.
    State().quitRequested = true;
}
bool Application::isQuitRequested() {
    return State().quitRequested;
}

void Application::SetExitCode(int code) {
    State().exitCode = code;
}
int Application::exitCode() {
    return State().exitCode;
}

// Call this before anything asks for the default data folder: PersistentData reads both names when
// it picks that folder and keeps the result, so later changes do not move it.
void Application::SetIdentity(std::string companyName, std::string productName) {
    State().companyName = std::move(companyName);
    State().productName = std::move(productName);
}

std::string Application::companyName() {
    return State().companyName;
}

std::string Application::productName() {
    return State().productName;
}

std::string Application::platform() {
    return SDL_GetPlatform();
}
std::string Application::version() {
    return IRONPACT_VERSION;
}
std::string Application::persistentDataPath() {
    return PersistentData::Path();
}

bool Application::IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // With the scheme removed, "host:8080/a?b" is cut at 9: "host:8080" is checked as host and
    // port, and "/a?b", with its leading slash, as the rest. Without a delimiter there is no rest
    // to check.
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    return IsHostAndPort(rest.substr(0, authorityEnd)) &&
           (authorityEnd == std::string_view::npos || IsAddressRest(rest.substr(authorityEnd)));
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning(
            Format("[Application] Refused to open '{0}': only http and https web addresses are opened",
                   Printable(url)));
        return false;
    }
    // An empty std::function tests false and selects the system browser. The copy into a
    // std::string is needed because a string_view need not end with the null character that
    // SDL_OpenURL relies on.
    const UrlOpener& opener = State().opener;
    return opener ? opener(std::string(url)) : OpenWithSystemBrowser(std::string(url));
}

void Application::SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

}  // namespace Engine
