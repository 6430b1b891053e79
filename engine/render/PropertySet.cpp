/*
 * Gives property names small integer ids and stores values under them. The name table is shared by
 * the whole process and guarded by a mutex, while each PropertySet keeps its own short list of id
 * and value pairs, searched from the front, without a lock. The typed getters go through Find,
 * which yields a value only if both the id and the stored type match.
 */
#include "engine/render/PropertySet.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace Engine {

namespace {

struct PropertyNames {
    // Slot 0 of names is filled before this body runs, so "_BaseColor" gets 1 and "_BaseMap" 7.
    // The order must match the constants in ShaderProperty.
    PropertyNames() {
        for (const char* name :
             {"_BaseColor", "_Color", "_EmissionColor", "_Alpha", "_MaskPercent", "_MainTex", "_BaseMap"}) {
            ids.emplace(name, static_cast<int>(names.size()));
            names.emplace_back(name);
        }
    }
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names{""};
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

}  // namespace

int PropertySet::PropertyToID(std::string_view name) {
    PropertyNames& names = Names();
    std::lock_guard lock(names.mutex);
    // The next id is the current size of names, which is the index where a new name is appended
    // below. Both steps stay under one lock so that ids and names keep in step.
    const auto [it, inserted] =
        names.ids.try_emplace(std::string(name), static_cast<int>(names.names.size()));
    if (inserted) {
        names.names.emplace_back(name);
    }
    return it->second;
}

const std::string& PropertySet::NameOf(int id) {
    PropertyNames& names = Names();
    std::lock_guard lock(names.mutex);
    // A negative id turns into a huge index here, so it fails the range check and yields entry 0
    // like an unknown one.
    const auto index = static_cast<std::size_t>(id);
    return index < names.names.size() ? names.names[index] : names.names[0];
}

// Keeps one entry per id: a second value replaces the first even if its type differs, so a float
// set over a colour makes HasColor false. The version rises even when an equal value is stored.
void PropertySet::Set(int id, Value value) {
    ++version_;
    for (auto& [key, stored] : values_) {
        if (key == id) {
            stored = std::move(value);
            return;
        }
    }
    values_.emplace_back(id, std::move(value));
}

bool PropertySet::HasProperty(int id) const {
    for (const auto& entry : values_) {
        if (entry.first == id) {
            return true;
        }
    }
    return false;
}

Color PropertySet::GetColor(int id, const Color& fallback) const {
    const Color* found = Find<Color>(id);
    return found ? *found : fallback;
}

float PropertySet::GetFloat(int id, float fallback) const {
    const float* found = Find<float>(id);
    return found ? *found : fallback;
}

Vector4 PropertySet::GetVector(int id, const Vector4& fallback) const {
    const Vector4* found = Find<Vector4>(id);
    return found ? *found : fallback;
}

// Null can mean a missing entry, another type or a stored null texture; HasTexture tells the last
// case from the others.
std::shared_ptr<Texture2D> PropertySet::GetTexture(int id) const {
    const auto* found = Find<std::shared_ptr<Texture2D>>(id);
    return found ? *found : nullptr;
}

}  // namespace Engine
