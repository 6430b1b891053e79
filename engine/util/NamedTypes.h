#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

// A registry of types known by a name in data files. `Entry` has `name` (string) and `type`
// (type_index). Entries never move once added, so pointers to them stay valid while more register.
template <typename Entry>
class NamedTypes {
public:
    explicit NamedTypes(std::string kind) : kind_(std::move(kind)) {}

    // Registering the same name and type again is harmless; a name or type taken by another is a bug.
    void Add(Entry entry) {
        const Entry* byName = Find(entry.name);
        const Entry* byType = Find(entry.type);
        if (byName && byName == byType) {
            return;
        }
        if (byName || byType) {
            throw std::logic_error(kind_ + " name \"" + entry.name + "\" or its type is registered twice");
        }
        entries_.push_back(std::move(entry));
    }

    const Entry* Find(std::string_view name) const {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [name](const Entry& entry) { return entry.name == name; });
        return found == entries_.end() ? nullptr : &*found;
    }

    const Entry* Find(std::type_index type) const {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [type](const Entry& entry) { return entry.type == type; });
        return found == entries_.end() ? nullptr : &*found;
    }

    // Every name in alphabetical order, for error messages.
    std::string KnownNames() const {
        std::vector<std::string> sorted;
        for (const Entry& entry : entries_) {
            sorted.push_back(entry.name);
        }
        std::sort(sorted.begin(), sorted.end());
        std::string names;
        for (const std::string& name : sorted) {
            names += (names.empty() ? "" : ", ") + name;
        }
        return names;
    }

private:
    std::string kind_;
    std::deque<Entry> entries_;
};

}  // namespace Engine
