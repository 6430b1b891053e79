#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Bad JSON data: names the file (or text source), the JSON path and what was expected.
class JsonError : public std::runtime_error {
public:
    JsonError(std::string source, std::string path, std::string problem);

    const std::string& source() const { return source_; }
    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }

private:
    std::string source_;
    std::string path_;
    std::string problem_;
};

}  // namespace Engine
