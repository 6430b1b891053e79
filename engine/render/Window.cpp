/*
 * Owns the SDL window and its OpenGL context, and decides which renderer is installed. Create
 * brings up video, window, context and renderer in that order, undoing the earlier steps when a
 * later one fails; Close swaps in the NullRenderer before tearing the window down. One
 * function-local state object is shared by all of it, and a null window pointer sends the size and
 * vsync calls to Screen and QualitySettings instead. Swap, called once a frame, also picks up
 * changes to the vsync setting.
 */
#include <epoxy/gl.h>

#include "engine/render/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

// The context is created after the window and deleted before it. vsync holds the last requested
// value, not what the driver granted.
struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool headless = false;
    bool vsync = false;
    std::string lastError;
};

WindowState& State() {
    static WindowState state;
    return state;
}

// Returns false so that a failing step can record, log and return in one statement.
bool Fail(const std::string& message) {
    State().lastError = message;
    Debug::LogError(message);
    return false;
}

// SDL falls back to its offscreen driver when there is no display; only accept that when asked for.
bool HasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") {
        return true;
    }
    // An offscreen or dummy driver is accepted only if SDL_VIDEODRIVER names exactly that driver;
    // with the variable unset, SDL chose it as a fallback and the result is false.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    return requested && std::string_view(requested) == driver;
}

const char* kNoDisplay =
    "No display: cannot open a window ({0}). Run under an X server (DISPLAY, xvfb-run), set "
    "SDL_VIDEODRIVER=offscreen, or run headless.";

// SDL reads these when it creates the window and context, so they must be set before both.
void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// Remembers the wish even when the driver refuses, so the refusal is reported once, not every frame.
bool ApplySwapInterval(bool enabled) {
    State().vsync = enabled;
    const bool applied = SDL_GL_SetSwapInterval(enabled ? 1 : 0) == 0;
    // Vsync counts as in effect only when it was requested and the driver took it; a refused
    // request to turn it off also reports false here.
    QualitySettings::SetVSyncInEffect(enabled && applied);
    if (!applied) {
        Debug::LogWarning(Format("Cannot turn vsync {0}: {1}", enabled ? "on" : "off", SDL_GetError()));
    }
    return applied;
}

// Releases whatever exists and nulls the pointers, so a second call does nothing. Quitting video
// here balances the init in Create and is tied to the window, which is why the steps of Create
// that fail before a window exists quit video themselves.
void DestroyWindow() {
    WindowState& state = State();
    if (state.context) {
        SDL_GL_DeleteContext(state.context);
        state.context = nullptr;
    }
    if (state.window) {
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool IsGraphicsDriver(std::string_view path) {
    for (const std::string_view part :
         {"/dri/", "libgallium", "libglapi", "libGLX", "libEGL", "libGL.so", "libGLdispatch"}) {
        if (path.find(part) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The graphics driver keeps a few allocations for the life of the process. Unloaded when its context
// closes, it would leave the leak check at exit frames it cannot name, so they could not be told from
// the game's own leaks; kept loaded until exit, they can be named (tests/sanitizers/lsan.supp).
void KeepGraphicsDriverLoaded() {
    std::vector<std::string> drivers;
    // The walk only collects names, and the libraries are opened afterwards, so the loader is not
    // entered again from inside its own callback. Returning 0 continues the walk.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            if (info->dlpi_name && IsGraphicsDriver(info->dlpi_name)) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        // RTLD_NOLOAD loads nothing new and merely finds the library already in memory;
        // RTLD_NODELETE then pins it, so the returned handle need not be kept.
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

bool Window::Create(const std::string& title, int width, int height, const Options& options) {
    // There is one window at most, so a previous one goes first, together with its renderer.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Fail(Format(kNoDisplay, SDL_GetError()));
    }
    if (!HasRealDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(Format(kNoDisplay, "no X11 or Wayland server"));
    }
    SetContextAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    WindowState& state = State();
    state.window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!state.window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(Format("Cannot create the window: {0}", SDL_GetError()));
    }
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) {
        // Copied before the teardown, since further SDL calls may overwrite the error text.
        const std::string error = SDL_GetError();
        DestroyWindow();
        return Fail(Format("Cannot create an OpenGL 3.3 core context: {0}", error));
    }
    // epoxy reports ten times the major version plus the minor one: 3.3 is 33 and 4.6 is 46. It
    // needs a current context, which SDL_GL_CreateContext has just provided.
    if (epoxy_gl_version() < 33) {
        DestroyWindow();
        return Fail(Format("OpenGL 3.3 is required, the driver offers {0}.{1}", epoxy_gl_version() / 10,
                           epoxy_gl_version() % 10));
    }
    // Runs once the context exists, because the driver libraries are loaded by then.
    KeepGraphicsDriverLoaded();
    state.headless = false;
    state.lastError.clear();
    ApplySwapInterval(QualitySettings::vSyncCount() > 0);
    // Called for its side effect: Screen learns the real drawable size before the renderer is
    // constructed.
    size();
    try {
        Renderer::Install(std::make_unique<GLRenderer>());
    } catch (const std::exception& error) {
        // An exception from the GLRenderer constructor becomes an ordinary false result, with
        // window and context gone again.
        DestroyWindow();
        return Fail(Format("Cannot start the renderer: {0}", error.what()));
    }
    return true;
}

// Makes no window and starts no SDL video; a window that was open is closed first, and the given
// size goes straight to Screen.
void Window::CreateHeadless(int width, int height) {
    Close();
    State().headless = true;
    Screen::SetSize(width, height);
    Renderer::Install(std::make_unique<NullRenderer>());
}

void Window::Close() {
    WindowState& state = State();
    if (state.window) {
        // GL objects must go while their context is current.
        Renderer::Install(std::make_unique<NullRenderer>());
        DestroyWindow();
    }
    state.headless = false;
}

bool Window::IsOpen() {
    return State().window != nullptr;
}
bool Window::IsHeadless() {
    return State().window == nullptr;
}
const std::string& Window::lastError() {
    return State().lastError;
}
SDL_Window* Window::handle() {
    return State().window;
}

void Window::Swap() {
    if (State().window) {
        // Compares on and off only, so a count of 2 still asks for an interval of 1. A changed
        // setting is applied here, before the frame is shown.
        if ((QualitySettings::vSyncCount() > 0) != State().vsync) {
            ApplySwapInterval(QualitySettings::vSyncCount() > 0);
        }
        Renderer::Get().BeforeSwap();
        SDL_GL_SwapWindow(State().window);
    }
}

bool Window::SetVSync(bool enabled) {
    QualitySettings::SetVSyncCount(enabled ? 1 : 0);
    // Without a window there is no driver to refuse; the stored setting takes effect when Create
    // reads it.
    return State().window ? ApplySwapInterval(enabled) : true;
}

bool Window::vsync() {
    // Any nonzero interval counts as on, including SDL's -1 for adaptive vsync.
    return State().window ? SDL_GL_GetSwapInterval() != 0 : QualitySettings::vSyncCount() > 0;
}

Vector2Int Window::size() {
    WindowState& state = State();
    if (!state.window) {
        return {Screen::width(), Screen::height()};
    }
    // Asked every frame, so a resize by the user reaches Screen without an event handler.
    int width = 0;
    int height = 0;
    int points = 0;
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    SDL_GetWindowSize(state.window, &points, nullptr);
    if (width != Screen::width() || height != Screen::height()) {
        // The third argument is pixels per window unit: 2560 pixels across a 1280 wide window give
        // 2.
        Screen::SetSize(width, height,
                        points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1.0f);
    }
    return {width, height};
}

void Window::SetSize(int width, int height) {
    if (State().window) {
        SDL_SetWindowSize(State().window, width, height);
        // Publishes the new size to Screen now instead of at the next query.
        size();
    } else {
        Screen::SetSize(width, height);
    }
}

}  // namespace Engine
