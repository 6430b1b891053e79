/*
 * Parses JSON text into a tree and gives access to it through small readers, each pointing at one
 * value and at the reader of its parent. A child stores just its key or index; the full path is
 * assembled when Path is called, which Fail does, so a read without errors need not build path
 * strings. Syntax errors and Fail both surface as a JsonError carrying the context's source.
 * Readers hold pointers, so the tree, the context and the parent readers must outlive them.
 */
#include "engine/reflect/JsonReader.h"

#include <set>
#include <vector>

#include "engine/reflect/JsonError.h"

namespace Engine {

namespace {

// Escapes the two characters that are special in a JSON pointer, so a key "a/b~c" adds "/a~1b~0c"
// and cannot be mistaken for two levels.
void AppendPointerToken(std::string& path, std::string_view token) {
    path += '/';
    for (char c : token) {
        if (c == '~') {
            path += "~0";
        } else if (c == '/') {
            path += "~1";
        } else {
            path += c;
        }
    }
}

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at "; keep what follows.
std::string ParseProblem(const nlohmann::json::parse_error& error) {
    std::string text = error.what();
    constexpr std::string_view kLead = "parse error at ";
    const auto lead = text.find(kLead);
    // If the lead is not found, the library's message is kept whole.
    if (lead != std::string::npos) {
        text.erase(0, lead + kLead.size());
    }
    return "invalid JSON at " + text;
}

}  // namespace

JsonReader::JsonReader(const JsonValue& value, JsonReadContext& context)
    : value_(&value), context_(&context) {}

// Path() returns "/" for a root; kept as it is, that would turn the child "a" into "//a", so it is
// stored as empty.
JsonReader::JsonReader(const JsonValue& value, JsonReadContext& context, std::string basePath)
    : value_(&value), context_(&context), basePath_(basePath == "/" ? std::string() : std::move(basePath)) {}

// The key is kept as a view, so its characters must outlive this reader. basePath_ stays empty
// here because Path takes it from the topmost reader.
JsonReader::JsonReader(const JsonValue& value, const JsonReader& parent, std::string_view key,
                       std::size_t index, bool isElement)
    : value_(&value),
      context_(parent.context_),
      parent_(&parent),
      key_(key),
      index_(index),
      isElement_(isElement) {}

JsonValue JsonReader::Parse(std::string_view text, const JsonReadContext& context) {
    // One key set per open object, innermost last, so a key may recur at another depth or in a
    // sibling: {"a":{"a":1}} passes, {"a":1,"a":2} does not.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    std::string duplicate;
    auto watchDuplicates = [&](int, JsonValue::parse_event_t event, JsonValue& parsed) {
        if (event == JsonValue::parse_event_t::object_start) {
            keysOfOpenObjects.emplace_back();
        } else if (event == JsonValue::parse_event_t::object_end) {
            keysOfOpenObjects.pop_back();
        } else if (event == JsonValue::parse_event_t::key && duplicate.empty()) {
            const auto& key = parsed.get_ref<const std::string&>();
            // insert reports false when the key is already in the set. After the first duplicate
            // this branch is no longer entered, so the error names the earliest one.
            if (!keysOfOpenObjects.back().insert(key).second) {
                duplicate = key;
            }
        }
        // True keeps the parsed item; false would make the parser drop it from the tree.
        return true;
    };
    try {
        if (!context.strict()) {
            return JsonValue::parse(text.begin(), text.end());
        }
        JsonValue value = JsonValue::parse(text.begin(), text.end(), watchDuplicates);
        // Checked after the parse has finished, so a syntax error anywhere in the text is reported
        // ahead of a repeated key.
        if (!duplicate.empty()) {
            throw JsonError(context.source(), "", "field \"" + duplicate + "\" appears twice in one object");
        }
        return value;
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonError(context.source(), "", ParseProblem(error));
    } catch (const nlohmann::json::out_of_range&) {
        // A number literal too large even for a double.
        throw JsonError(context.source(), "", "invalid JSON: a number out of range");
    }
}

const JsonValue* JsonReader::Find(std::string_view key) const {
    // A value that is not an object looks the same as an absent key; callers that must tell them
    // apart call ExpectObject first.
    if (!value_->is_object()) {
        return nullptr;
    }
    const auto found = value_->find(key);
    return found == value_->end() ? nullptr : &*found;
}

JsonReader JsonReader::Member(std::string_view key, const JsonValue& value) const {
    return JsonReader(value, *this, key, 0, false);
}

JsonReader JsonReader::Element(std::size_t index) const {
    return JsonReader(value_->at(index), *this, {}, index, true);
}

std::string JsonReader::Path() const {
    std::vector<const JsonReader*> chain;
    const JsonReader* top = this;
    // Walks up to the reader without a parent, which adds its basePath_ instead of a token. The
    // chain is then read backwards: base "/t", member "rooms", element 0 gives "/t/rooms/0".
    for (; top->parent_; top = top->parent_) {
        chain.push_back(top);
    }
    std::string path = top->basePath_;
    if (chain.empty() && path.empty()) {
        return "/";
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const JsonReader& node = **it;
        AppendPointerToken(path, node.isElement_ ? std::to_string(node.index_) : std::string(node.key_));
    }
    return path;
}

void JsonReader::Fail(const std::string& problem) const {
    throw JsonError(context_->source(), Path(), problem);
}

void JsonReader::FailExpected(std::string_view what) const {
    Fail("expected " + std::string(what) + ", got " + KindOf(*value_));
}

void JsonReader::ExpectObject() const {
    if (!value_->is_object()) {
        FailExpected("an object");
    }
}

void JsonReader::ExpectArray() const {
    if (!value_->is_array()) {
        FailExpected("an array");
    }
}

std::string JsonReader::KindOf(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::null:
            return "null";
        case JsonValue::value_t::object:
            return "an object";
        case JsonValue::value_t::array:
            return "an array";
        case JsonValue::value_t::string:
            return "a string";
        case JsonValue::value_t::boolean:
            return "a boolean";
        case JsonValue::value_t::number_integer:
        // The library stores non-negative integer literals as unsigned, so both kinds share one
        // wording.
        case JsonValue::value_t::number_unsigned:
            return "an integer";
        case JsonValue::value_t::number_float:
            // The value is shown so that 1.5 in place of an integer reads "got a number (1.5)".
            return "a number (" + value.dump() + ")";
        default:
            return "an unsupported value";
    }
}

bool JsonReader::IsReserved(std::string_view key, std::initializer_list<std::string_view> reserved) {
    for (std::string_view name : reserved) {
        if (key == name) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
