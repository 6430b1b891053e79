#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/reflect/Json.h"
#include "engine/render/MaterialRecord.h"
#include "engine/render/MeshRecord.h"

namespace Engine {

namespace Detail {

// The shared value of the record `id` names. In a load that is still reading its files the record may
// be among them: the id is then noted for the load's reference check and the value stays empty until
// the object is built for real.
template <typename Record, typename Value>
std::shared_ptr<Value> SharedFromRecord(const JsonReader& reader, std::string_view what,
                                        std::shared_ptr<Value> (*valueOf)(const Record&)) {
    if (reader.value().is_null()) {
        return nullptr;
    }
    if (!reader.value().is_string()) {
        reader.FailExpected(std::string("a ") + std::string(what) + " record id");
    }
    const std::string& id = reader.value().template get_ref<const std::string&>();
    auto* context = dynamic_cast<AssetReadContext*>(&reader.context());
    if (!context) {
        reader.Fail(std::string(what) + " records can only be named in asset files");
    }
    if (const Record* record = context->database().template Find<Record>(id)) {
        return valueOf(*record);
    }
    if (auto* checks = context->checks()) {
        checks->push_back(PendingRecordCheck{id, typeid(Record), context->source(), reader.Path()});
        return nullptr;
    }
    reader.Fail("no " + std::string(what) + " record \"" + id + "\"");
}

}  // namespace Detail

// Meshes in component values are mesh record ids (null for none).
template <>
struct JsonTraits<std::shared_ptr<Mesh>> {
    static void Write(JsonWriter& writer, const std::shared_ptr<Mesh>& mesh) {
        if (mesh) {
            writer.String(mesh->name());
        } else {
            writer.Null();
        }
    }
    static void Read(const JsonReader& reader, std::shared_ptr<Mesh>& mesh) {
        mesh = Detail::SharedFromRecord<MeshRecord, Mesh>(
            reader, "mesh", [](const MeshRecord& record) { return record.mesh(); });
    }
};

// Materials in component values are material record ids (null for none).
template <>
struct JsonTraits<std::shared_ptr<Material>> {
    static void Write(JsonWriter& writer, const std::shared_ptr<Material>& material) {
        if (material) {
            writer.String(material->name());
        } else {
            writer.Null();
        }
    }
    static void Read(const JsonReader& reader, std::shared_ptr<Material>& material) {
        material = Detail::SharedFromRecord<MaterialRecord, Material>(
            reader, "material", [](const MaterialRecord& record) { return record.material(); });
    }
};

}  // namespace Engine
