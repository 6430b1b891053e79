#pragma once

#include <string>

namespace Engine {

// What a read is for: the source named in errors, and whether the data is a strict record (unknown fields
// are errors) or a lenient text such as a save object (unknown fields are ignored). Modules derive from it
// to pass their own state to the readers of their types (the asset database for record references, the
// template builder for path references).
class JsonReadContext {
public:
    enum class Mode { Lenient, Strict };

    JsonReadContext(std::string source, Mode mode) : source_(std::move(source)), mode_(mode) {}
    virtual ~JsonReadContext() = default;
    JsonReadContext(const JsonReadContext&) = delete;
    JsonReadContext& operator=(const JsonReadContext&) = delete;

    const std::string& source() const { return source_; }
    bool strict() const { return mode_ == Mode::Strict; }

private:
    std::string source_;
    Mode mode_;
};

}  // namespace Engine
