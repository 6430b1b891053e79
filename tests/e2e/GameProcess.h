#pragma once

#include <string>
#include <vector>

namespace E2E {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout
    std::string errors;  // stderr
};

// Runs the real `ironpact` executable with these arguments and waits for it to end (killed after
// `timeoutSeconds`). Each run gets an X server of its own (offscreen video if none can start).
RunResult RunGame(const std::vector<std::string>& arguments, int timeoutSeconds = 120);

std::string GamePath();
// A fresh, empty folder under the system's temporary folder.
std::string MakeTempFolder(const std::string& prefix);
std::string ReadFile(const std::string& path);
// The last line of a text that starts with `prefix`, or "".
std::string LastLineStartingWith(const std::string& text, const std::string& prefix);

// Writes one save object's JSON text into `folder`/save with `ironpact-save set` (a failure fails the test).
void SetSaveObject(const std::string& folder, const std::string& name, const std::string& json);
// `folder`/save as `ironpact-save dump` prints it (a failure fails the test).
std::string DumpSave(const std::string& folder);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    bool empty() const { return rgba.empty(); }
    // Pixel at (x, y) counted from the top-left corner.
    const unsigned char* At(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};
Image LoadPng(const std::string& path);

struct Colour {
    int r, g, b;
};
Colour ColourAt(const Image& image, int x, int y);

// A pixel a shot must show: where (on a 1280 x 720 shot, scaled to the shot's height) and what it is.
struct Probe {
    const char* what;
    int x, y;
    bool (*expected)(const Colour&);
};
// Every probe against the image; `shot` names it in the failures.
void ExpectProbes(const Image& image, const std::vector<Probe>& probes, const std::string& shot = "");
// The same on the PNG at `shot`.
void ExpectProbes(const std::string& shot, const std::vector<Probe>& probes);

// A windowed run at the fixed step (repeatable whatever the machine's speed) of `frames` frames, data in
// `folder`, with the screenshot of its last frame; `scene` empty starts the game's first scene.
struct ShotRun {
    RunResult run;
    Image image;
};
ShotRun RunWithScreenshot(const std::string& scene, int frames, const std::string& folder);

}  // namespace E2E
