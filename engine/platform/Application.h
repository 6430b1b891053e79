#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Process-wide facts and requests of the running game. The app loop reports focus changes and acts on
// the quit request.
class Application {
public:
    // Frames per second the loop aims for; -1 leaves the pace to vertical sync, or runs as fast as
    // possible without it.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Whether the game keeps running while its window is not focused.
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    static bool isFocused();
    static void SetFocused(bool focused);

    // Asks the app loop to end after the current frame.
    static void Quit();
    static bool isQuitRequested();
    // What the process returns when the loop ends (0 unless a script or tool says otherwise).
    static void SetExitCode(int code);
    static int exitCode();

    // The game's maker and product names, which name the per-user data folder and the window. The app
    // sets them before its first frame; the engine names no game of its own.
    static void SetIdentity(std::string companyName, std::string productName);
    static std::string companyName();
    static std::string productName();

    static std::string platform();
    static std::string version();
    static std::string persistentDataPath();

    // Opens an outside web page in the user's browser. Only well-formed http:// and https:// addresses
    // are passed on, as one argument and never through a shell; anything else is refused with a
    // warning. True when the page was handed to the browser.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);

    // What OpenURL hands accepted addresses to (tests record them instead of starting a browser);
    // an empty function restores the system browser.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
};

}  // namespace Engine
