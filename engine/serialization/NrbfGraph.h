#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serialization/NrbfTypes.h"

namespace Engine {

// The declared type of a class member or array element.
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Primitive;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;  // for Primitive
    std::string className;                                      // for SystemClass and Class
    std::int32_t libraryId = 0;                                 // for Class

    bool operator==(const NrbfMemberType& other) const = default;
};

// Class metadata: shared by every object of the class in a stream.
struct NrbfClassInfo {
    std::string name;
    std::int32_t libraryId = 0;  // 0 for a system class
    std::vector<std::string> memberNames;
    std::vector<NrbfMemberType> memberTypes;
};

// A member value or array element. Objects (classes, arrays, strings) are always held as a reference to
// their id, whether the stream wrote them inline or elsewhere.
struct NrbfValue {
    enum class Kind { Null, NullRun, Boolean, Int32, Single, DateTime, Reference };

    Kind kind = Kind::Null;
    std::int64_t integer = 0;  // boolean, int32, raw date and time, referenced id, or nulls in a run
    float single = 0.0f;
};

struct NrbfObject {
    enum class Kind { Class, Array, String };

    Kind kind = Kind::Class;
    std::int32_t id = 0;
    std::shared_ptr<const NrbfClassInfo> classInfo;  // Class
    NrbfMemberType elementType;                      // Array
    std::int32_t length = 0;                         // Array
    std::vector<NrbfValue> values;                   // member values, or array elements with null runs
    std::string text;                                // String
};

// Everything one stream holds, by id.
struct NrbfGraph {
    std::int32_t rootId = 0;
    std::map<std::int32_t, std::string> libraries;
    std::unordered_map<std::int32_t, NrbfObject> objects;

    const NrbfObject* Find(std::int32_t id) const {
        auto found = objects.find(id);
        return found == objects.end() ? nullptr : &found->second;
    }
};

}  // namespace Engine
