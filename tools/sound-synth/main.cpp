// Synthesises the game's sounds and music from their JSON descriptions (tones, noise, envelopes,
// sweeps, patterns) into WAV or Ogg Vorbis files named after each description.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/WavWriter.h"
#include "engine/platform/AtomicFile.h"
#include "engine/reflect/Json.h"
#include "tools/common/ContentToolMain.h"
#include "tools/sound-synth/OggWriter.h"
#include "tools/sound-synth/SoundRenderer.h"

namespace {

constexpr float kOggQuality = 0.3f;

// main hands this to RunContentTool through data(), which works as a C string only because the
// view covers a whole literal and so ends at its terminating null.
constexpr std::string_view kUsage =
    "Usage: sound-synth --out DIR FILE.json...\n"
    "\n"
    "Writes DIR/<name>.wav or DIR/<name>.ogg for every description FILE, <name> being the file's\n"
    "name without its extension.\n";

// FNV-1a of the sound's name: every build draws the same noise for it.
std::uint32_t SeedOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps the seed equal on platforms where char is signed: there a byte such as
        // 0xE9 would widen to 0xFFFFFFE9 and flip the upper bits too. The product wraps modulo
        // 2^32.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot be opened");
    }
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    // Borrows the vector's memory without copying, so bytes must outlive the write.
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!Engine::AtomicFile::Write(path.string(), content, error)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + error);
    }
}

// The output name is the stem alone: a/door.json and b/door.json both target door.wav, and
// door.open.json gives door.open.wav. An unknown format throws after rendering, before anything is
// written.
void Synthesise(const std::filesystem::path& source, const std::filesystem::path& outputFolder) {
    SoundSynth::SoundDescription description;
    Engine::FromJsonStrict(ReadText(source), description, source.string());
    const std::string name = source.stem().string();
    // The seed depends on the name only, so renaming a description changes its noise while editing
    // it does not.
    const Engine::PcmData pcm = SoundSynth::SoundRenderer::Render(description, SeedOf(name));
    if (description.format == "wav") {
        WriteBytes(outputFolder / (name + ".wav"), Engine::WavWriter::Encode(pcm));
    } else if (description.format == "ogg") {
        // The mask clears the top bit so that the int is never negative: 0x811C9DC5 becomes
        // 0x011C9DC5.
        WriteBytes(
            outputFolder / (name + ".ogg"),
            SoundSynth::OggWriter::Encode(pcm, kOggQuality, static_cast<int>(SeedOf(name) & 0x7FFFFFFF)));
    } else {
        throw std::runtime_error("format must be \"wav\" or \"ogg\", not \"" + description.format + "\"");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Synthesise catches nothing, so its exceptions pass to RunContentTool.
    return RunContentTool(argc, argv, "sound-synth", kUsage.data(), Synthesise);
}
