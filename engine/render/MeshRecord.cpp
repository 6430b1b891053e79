/*
 * Resolves a JSON mesh record to a shared primitive or to a mesh from an installable model loader.
 * Read fills the source fields, insists on exactly one of the two kinds and hands over to the
 * matching lookup, with problems reported through the reader. The loader must be installed before
 * a record that names a model is read.
 */
#include "engine/render/MeshRecord.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

struct NamedPrimitive {
    std::string_view name;
    PrimitiveType type;
};
constexpr std::array<NamedPrimitive, 7> kPrimitives{{{"Sphere", PrimitiveType::Sphere},
                                                     {"Capsule", PrimitiveType::Capsule},
                                                     {"Cylinder", PrimitiveType::Cylinder},
                                                     {"Cube", PrimitiveType::Cube},
                                                     {"Plane", PrimitiveType::Plane},
                                                     {"Quad", PrimitiveType::Quad},
                                                     {"Cone", PrimitiveType::Cone}}};

// A function-local static is built on first use, so another module can install its loader during
// static initialisation, whatever the order. It starts out empty, which ModelMesh tests for.
MeshRecord::ModelMeshLoader& Loader() {
    static MeshRecord::ModelMeshLoader loader;
    return loader;
}

struct MeshSource {
    std::string primitive;
    std::string model;
    std::string meshName;
};
IRONPACT_REFLECT(MeshSource, primitive, model, meshName)

std::shared_ptr<Mesh> PrimitiveNamed(const JsonReader& reader, const std::string& name) {
    for (const NamedPrimitive& primitive : kPrimitives) {
        if (primitive.name == name) {
            return Mesh::GetPrimitive(primitive.type);
        }
    }
    std::string known;
    for (const NamedPrimitive& primitive : kPrimitives) {
        known += (known.empty() ? "" : ", ") + std::string(primitive.name);
    }
    reader.Member("primitive", *reader.Find("primitive"))
        .Fail("unknown primitive \"" + name + "\" (known: " + known + ")");
}

std::shared_ptr<Mesh> ModelMesh(const JsonReader& reader, const MeshSource& source) {
    if (source.meshName.empty()) {
        reader.Fail("a model mesh needs \"meshName\"");
    }
    if (!Loader()) {
        reader.Fail("model meshes cannot be read yet (no model loader is installed)");
    }
    std::shared_ptr<Mesh> mesh;
    // A std::runtime_error from the loader becomes an error at this place in the JSON; other
    // exception types pass through unchanged.
    try {
        mesh = Loader()(source.model, source.meshName);
    } catch (const std::runtime_error& error) {
        reader.Fail(error.what());
    }
    // A loader may also report an unknown mesh name by returning null.
    if (!mesh) {
        reader.Fail("model \"" + source.model + "\" has no mesh \"" + source.meshName + "\"");
    }
    return mesh;
}

}  // namespace

void MeshRecord::SetModelMeshLoader(ModelMeshLoader loader) {
    // Replaces an earlier loader; passing an empty function removes it.
    Loader() = std::move(loader);
}

void JsonTraits<MeshRecord>::Write(JsonWriter& writer, const MeshRecord& record) {
    writer.BeginObject();
    writer.Key("id");
    writer.String(record.id_);
    writer.Key("mesh");
    writer.String(record.mesh_ ? record.mesh_->name() : "");
    writer.EndObject();
}

void JsonTraits<MeshRecord>::Read(const JsonReader& reader, MeshRecord& record) {
    MeshSource source;
    ReadFields(reader, source, {"id", "type"});
    // The two tests are equal when both names are given or neither is. With "Cube" alone they are
    // false and true, so reading goes on.
    if (source.primitive.empty() == source.model.empty()) {
        reader.Fail("a mesh names either a \"primitive\" or a \"model\"");
    }
    record.mesh_ =
        source.model.empty() ? PrimitiveNamed(reader, source.primitive) : ModelMesh(reader, source);
    // Assigned after the lookups that can fail, so a rejected record keeps its old id along with
    // its old mesh.
    if (const JsonValue* id = reader.Find("id"); id && id->is_string()) {
        record.id_ = id->get<std::string>();
    }
}

}  // namespace Engine
