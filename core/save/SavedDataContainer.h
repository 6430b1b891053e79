#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/save/ISaveObject.h"
#include "engine/reflect/Json.h"

namespace Lumaris {

// One save object inside the save file: its key, its JSON text as of the last flush and, once requested
// in this run, the live object.
class SavedDataContainer {
public:
    SavedDataContainer(std::int32_t key, std::optional<std::string> text)
        : hash(key), json(std::move(text)) {}

    // Makes `object` the live object of this run; from now on flushes replace the text with its JSON.
    template <typename T>
    void Attach(std::shared_ptr<T> object) {
        toJson_ = [](const ISaveObject& live) { return Engine::ToJson(static_cast<const T&>(live)); };
        saveObject = std::move(object);
        Restored = true;
    }
    // Forgets the live object (a record loaded from the file).
    void Detach();
    // Flushes the live object and takes its text; a container never requested keeps its text.
    void Flush();
    // The live object's JSON text, or empty without one.
    std::string LiveText() const;

    std::int32_t hash;
    std::optional<std::string> json;  // none for a container made in this run and not yet flushed
    bool Restored = false;            // saveObject holds this run's live object
    std::shared_ptr<ISaveObject> saveObject;

private:
    std::string (*toJson_)(const ISaveObject&) = nullptr;
};

}  // namespace Lumaris
