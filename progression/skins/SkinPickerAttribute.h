#pragma once

#include <typeindex>

namespace Lumaris {

// Marks a skin id field for an editor-time picker over one category kind; nothing reads it at run time.
class SkinPickerAttribute {
public:
    explicit SkinPickerAttribute(std::type_index databaseType) : databaseType(databaseType) {}

    std::type_index DatabaseType() const { return databaseType; }

private:
    std::type_index databaseType;
};

}  // namespace Lumaris
