/*
 * Builds the what() text of a JSON error from whichever of source and path are not empty, followed
 * by the problem.
 */
#include "engine/reflect/JsonError.h"

namespace Engine {

namespace {
std::string Describe(const std::string& source, const std::string& path, const std::string& problem) {
    std::string text;
    if (!source.empty()) {
        text += source + ": ";
    }
    if (!path.empty()) {
        text += path + ": ";
    }
    return text + problem;
}
}  // namespace

// The base is initialised first, so Describe sees all three strings before they are moved from.
JsonError::JsonError(std::string source, std::string path, std::string problem)
    : std::runtime_error(Describe(source, path, problem)),
      source_(std::move(source)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

}  // namespace Engine
