#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/Json.h"
#include "engine/render/Mesh.h"

namespace Engine {

// A mesh that data refers to by id ("type":"Mesh"): a generated primitive by name ("primitive":"Cube";
// Sphere, Capsule, Cylinder, Cube, Plane, Quad, Cone), or one mesh of a model file ("model" and
// "meshName"), which the model loader turns into geometry. Exactly one of the two is given.
class MeshRecord {
public:
    // Builds the mesh named `meshName` of the model file `model` (a path under the asset root); throws
    // std::runtime_error with the reason when it cannot.
    using ModelMeshLoader =
        std::function<std::shared_ptr<Mesh>(const std::string& model, const std::string& meshName)>;
    // The module that reads model files installs its loader here; until then a model mesh is an error.
    static void SetModelMeshLoader(ModelMeshLoader loader);

    const std::string& id() const { return id_; }
    // Shared by every renderer that names the record.
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

private:
    friend struct JsonTraits<MeshRecord>;
    std::string id_;
    std::shared_ptr<Mesh> mesh_;
};

template <>
struct JsonTraits<MeshRecord> {
    static void Write(JsonWriter& writer, const MeshRecord& record);
    static void Read(const JsonReader& reader, MeshRecord& record);
};

}  // namespace Engine
