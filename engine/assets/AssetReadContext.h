#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/JsonReadContext.h"

namespace Engine {

class AssetDatabase;

// A reference to a record, noted while reading and checked once every file of the load is known.
struct PendingRecordCheck {
    std::string id;
    std::type_index expected;
    std::string source;
    std::string path;
};

// The strict read of an asset file: record references find their database here and note what must be
// checked after the load.
class AssetReadContext : public JsonReadContext {
public:
    AssetReadContext(std::string source, AssetDatabase& database, std::vector<PendingRecordCheck>* checks)
        : JsonReadContext(std::move(source), Mode::Strict), database_(database), checks_(checks) {}

    AssetDatabase& database() const { return database_; }
    // Null when the references were checked before (a template instantiated from validated data).
    std::vector<PendingRecordCheck>* checks() const { return checks_; }

private:
    AssetDatabase& database_;
    std::vector<PendingRecordCheck>* checks_;
};

}  // namespace Engine
