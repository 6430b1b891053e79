#include "engine/app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace Engine {
namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number& out, Number minimum) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < minimum) {
        return false;
    }
    out = value;
    return true;
}

// "WxH" with both sides at least 1 pixel.
bool ParseWindowSize(const std::string& text, AppOptions& o) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return false;
    }
    return ParseNumber<int>(text.substr(0, cross), o.windowWidth, 1) &&
           ParseNumber<int>(text.substr(cross + 1), o.windowHeight, 1);
}

using ValueSetter = std::function<bool(AppOptions&, const std::string&)>;

// Options whose value is any non-empty text.
ValueSetter TextSetter(std::string AppOptions::*member) {
    return [member](AppOptions& o, const std::string& v) {
        o.*member = v;
        return !v.empty();
    };
}

const std::map<std::string, ValueSetter>& OptionsWithValue() {
    static const std::map<std::string, ValueSetter> options = {
        {"--frames",
         [](AppOptions& o, const std::string& v) {
             std::int64_t frames = 0;
             const bool ok = ParseNumber<std::int64_t>(v, frames, 0);
             o.frames = frames;
             return ok;
         }},
        {"--seed",
         [](AppOptions& o, const std::string& v) { return ParseNumber<std::uint32_t>(v, o.seed, 0); }},
        {"--data-dir", TextSetter(&AppOptions::dataDir)},
        {"--screenshot", TextSetter(&AppOptions::screenshot)},
        {"--log", TextSetter(&AppOptions::logFile)},
        {"--scene", TextSetter(&AppOptions::scene)},
        {"--window", [](AppOptions& o, const std::string& v) { return ParseWindowSize(v, o); }},
        {"--input", TextSetter(&AppOptions::inputScript)},
        {"--autoplay-levels",
         [](AppOptions& o, const std::string& v) {
             int levels = 0;
             const bool ok = ParseNumber<int>(v, levels, 1);
             o.autoplayLevels = levels;
             o.autoplay = true;
             return ok;
         }},
    };
    return options;
}

const std::map<std::string, bool AppOptions::*>& Flags() {
    static const std::map<std::string, bool AppOptions::*> flags = {
        {"--help", &AppOptions::help},
        {"-h", &AppOptions::help},
        {"--version", &AppOptions::version},
        {"--headless", &AppOptions::headless},
        {"--fixed-step", &AppOptions::fixedStep},
        {"--autoplay", &AppOptions::autoplay},
        {"--autoplay-upgrades", &AppOptions::autoplayUpgrades},
    };
    return flags;
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
    Result result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (auto flag = Flags().find(name); flag != Flags().end() && !value) {
            result.options.*(flag->second) = true;
            continue;
        }
        const auto option = OptionsWithValue().find(name);
        if (option == OptionsWithValue().end()) {
            result.error = "unknown option '" + arguments[i] + "'";
            return result;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = "option '" + name + "' needs a value";
                return result;
            }
            value = arguments[++i];
        }
        if (!option->second(result.options, *value)) {
            result.error = "bad value '" + *value + "' for option '" + name + "'";
            return result;
        }
    }
    result.options.autoplay = result.options.autoplay || result.options.autoplayUpgrades;
    if (!result.options.screenshot.empty() && !result.options.frames) {
        result.error = "--screenshot needs --frames N (the screenshot is of the last frame)";
    }
    return result;
}

std::string CommandLine::Usage(const std::string& program, const std::string& description) {
    return "Usage: " + program + " [options]\n" + description +
           "\n\n"
           "Options:\n"
           "  --help               show this text and exit\n"
           "  --version            show the version and exit\n"
           "  --headless           run without a window or sound (null renderer)\n"
           "  --frames N           run N frames, print 'frames=N digest=HEX', exit 0\n"
           "  --fixed-step         advance time 1/60 s per frame whatever the clock (repeatable shots)\n"
           "  --seed N             seed of the shared random source (default 1)\n"
           "  --data-dir DIR       folder for the save file and settings (default: per-user folder)\n"
           "  --screenshot FILE    with --frames: write the last frame as a PNG\n"
           "  --log FILE           also append the log to FILE\n"
           "  --scene NAME         start in the named scene (test scenes) instead of the first one\n"
           "  --window WxH         size of the window in pixels (default 1280x720)\n"
           "  --input FILE         play the scripted input steps in FILE (see the README)\n"
           "  --autoplay           let the input bot play the game\n"
           "  --autoplay-levels N  the bot stops after N completed levels (implies --autoplay)\n"
           "  --autoplay-upgrades  between levels the bot spends its coins on upgrades (implies "
           "--autoplay)\n";
}

}  // namespace Engine
