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
// `timeoutSeconds`). Video goes to the X server when DISPLAY is set, else to SDL's offscreen driver.
RunResult RunGame(const std::vector<std::string>& arguments, int timeoutSeconds = 120);

std::string GamePath();
// A fresh, empty folder under the system's temporary folder.
std::string MakeTempFolder(const std::string& prefix);
std::string ReadFile(const std::string& path);
// The last line of a text that starts with `prefix`, or "".
std::string LastLineStartingWith(const std::string& text, const std::string& prefix);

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

}  // namespace E2E
