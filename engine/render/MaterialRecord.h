#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Json.h"
#include "engine/render/Material.h"

namespace Engine {

// A material that data refers to by id ("type":"Material"): its shader kind by name ("Lit", "Unlit"),
// base colour, texture (an image file under the asset root; none by default), emission colour, whether
// it is transparent, and its render queue. Renderers share the record's material; a renderer that
// changes its look at run time (hit flashes, elite colours, fades) works on its own copy
// (RendererComponent::material()) or a property block, so the record never changes.
class MaterialRecord {
public:
    const std::string& id() const { return id_; }
    const std::shared_ptr<Material>& material() const { return material_; }

private:
    friend struct JsonTraits<MaterialRecord>;
    std::string id_;
    std::shared_ptr<Material> material_;
};

template <>
struct JsonTraits<MaterialRecord> {
    static void Write(JsonWriter& writer, const MaterialRecord& record);
    static void Read(const JsonReader& reader, MaterialRecord& record);
};

}  // namespace Engine
