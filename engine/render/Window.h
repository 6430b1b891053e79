#pragma once

#include <string>

#include "engine/math/Types.h"

struct SDL_Window;

namespace Engine {

// The game's one window with its OpenGL 3.3 core context, or a headless stand-in.
//
// Use from the app loop:
//   if (!Window::Create(Application::productName(), 1280, 720)) { print Window::lastError(); fall back to
//       Window::CreateHeadless(1280, 720) or exit; }
//   each frame: poll events, Runtime::Step(dt) (the Render phase draws every camera and canvas
//       into the back buffer), optionally Renderer::Get().Screenshot(path), then Window::Swap().
//   at exit: Window::Close().
// Create installs the GL renderer (Renderer::Get()); CreateHeadless installs the NullRenderer.
// With no display (no X server or Wayland, and SDL_VIDEODRIVER not set to offscreen) Create fails
// with a message saying so instead of silently drawing into nothing.
class Window {
public:
    // Vsync follows QualitySettings::vSyncCount (checked at every swap).
    struct Options {
        bool resizable = true;
        bool hidden = false;
    };

    static bool Create(const std::string& title, int width, int height, const Options& options);
    static bool Create(const std::string& title, int width, int height) {
        return Create(title, width, height, Options{});
    }
    // No window: the NullRenderer with a virtual screen of this size.
    static void CreateHeadless(int width, int height);
    static void Close();

    static bool IsOpen();
    static bool IsHeadless();
    static const std::string& lastError();

    // Shows the frame drawn since the last swap.
    static void Swap();
    // Sets QualitySettings::vSyncCount and the swap interval; false when the driver refuses.
    static bool SetVSync(bool enabled);
    static bool vsync();

    // Drawable size in pixels (differs from the window size on high-DPI screens); also kept in Screen.
    static Vector2Int size();
    static int width() { return size().x; }
    static int height() { return size().y; }
    // Resizes the window (or the virtual headless screen).
    static void SetSize(int width, int height);

    static SDL_Window* handle();
};

}  // namespace Engine
