/*
 * Ties models and animation to the engine's data files. The reflection tables list which component
 * fields are read and written, and RegisterModelComponents hands the component types, the
 * controller record type and three callbacks to their registries. Placing a model in a template
 * and listing a model's clips both go through ModelLibrary and share its loaded models, while a
 * mesh record's lookup reads the model file directly through GltfLoader.
 */
#include "engine/model/ModelComponents.h"

#include <filesystem>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/RecordTypes.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/model/GltfLoader.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/Ragdoll.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRecord.h"
#include "engine/render/RenderRecordJson.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// Controllers in component values are animator controller record ids. The database keeps its records
// for the whole run, so the animator shares the record without owning it.
template <>
struct JsonTraits<std::shared_ptr<const AnimatorController>> {
    // Only the controller's name is written, so its contents stay in the record; an animator
    // without a controller writes null.
    static void Write(JsonWriter& writer, const std::shared_ptr<const AnimatorController>& controller) {
        if (controller) {
            writer.String(controller->name);
        } else {
            writer.Null();
        }
    }
    static void Read(const JsonReader& reader, std::shared_ptr<const AnimatorController>& controller) {
        controller = Detail::SharedFromRecord<AnimatorController, const AnimatorController>(
            reader, "animator controller", [](const AnimatorController& record) {
                // The empty deleter keeps the last copy of this pointer from deleting the record,
                // as a default deleter would.
                return std::shared_ptr<const AnimatorController>(&record, [](const AnimatorController*) {});
            });
    }
};

// Model and controller are bound through a getter and a setter, so a loaded value passes through
// SetModel or SetController; the plain fields are bound straight to their members.
IRONPACT_REFLECT_FIELDS(Animator, Accessor("model", &Animator::model, &Animator::SetModel),
                        Accessor("controller", &Animator::sharedController, &Animator::SetController),
                        Field("speed", &Animator::speed), Field("updateMode", &Animator::updateMode),
                        Field("cullingMode", &Animator::cullingMode))
IRONPACT_REFLECT(Rig, weight)
IRONPACT_REFLECT_FIELDS(TwoBoneIKConstraint, Field("weight", &TwoBoneIKConstraint::weight),
                        Field("root", &TwoBoneIKConstraint::root), Field("mid", &TwoBoneIKConstraint::mid),
                        Field("tip", &TwoBoneIKConstraint::tip),
                        Field("target", &TwoBoneIKConstraint::target),
                        Field("hint", &TwoBoneIKConstraint::hint),
                        Field("targetPositionWeight", &TwoBoneIKConstraint::targetPositionWeight),
                        Field("targetRotationWeight", &TwoBoneIKConstraint::targetRotationWeight))
IRONPACT_REFLECT_FIELDS(AimConstraint, Field("weight", &AimConstraint::weight),
                        Field("constrained", &AimConstraint::constrained),
                        Field("target", &AimConstraint::target), Field("aimAxis", &AimConstraint::aimAxis),
                        Field("maxAngle", &AimConstraint::maxAngle))
IRONPACT_REFLECT(Ragdoll)

namespace {

// A model file named under the asset root: generated models live in the build's asset folder.
std::shared_ptr<Mesh> LoadModelMesh(const std::string& model, const std::string& meshName) {
    // The parent of the models folder is the asset root, so the name carries its folder and
    // extension: with assets/models as the folder, "models/crate.glb" becomes
    // assets/models/crate.glb.
    std::filesystem::path path = ModelLibrary::Folder().parent_path() / model;
    // The source assets are tried only when the build's asset folder has no such file.
    if (!std::filesystem::exists(path)) {
        path = std::filesystem::path(IRONPACT_SOURCE_ASSETS) / model;
    }
    const auto loaded = GltfLoader::LoadFile(path.string());
    for (const auto& primitives : loaded->meshes) {
        for (const Model::Primitive& primitive : primitives) {
            // The first match in file order wins when several primitives share a mesh name. The
            // returned pointer keeps the mesh alive after the loaded model is gone.
            if (primitive.mesh->name() == meshName) {
                return primitive.mesh;
            }
        }
    }
    return nullptr;
}

// A template object placing a model: the model's nodes go below it, and its animator, unless the file
// names another model, plays this one's clips.
void PlaceModel(const std::string& modelName, GameObject& root) {
    ModelLibrary::Get(modelName)->BuildUnder(root);
    // Only an animator already on the root is given the model; one added after this call gets
    // nothing from here.
    if (auto* animator = root.GetComponent<Animator>(); animator && animator->model().empty()) {
        animator->SetModel(modelName);
    }
}

}  // namespace

void RegisterModelComponents() {
    RecordTypes::Register<AnimatorController>("AnimatorController");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Rig>("Rig");
    ComponentRegistry::Register<TwoBoneIKConstraint>("TwoBoneIKConstraint");
    ComponentRegistry::Register<AimConstraint>("AimConstraint");
    ComponentRegistry::Register<Ragdoll>("Ragdoll");
    MeshRecord::SetModelMeshLoader(&LoadModelMesh);
    TemplateBuilder::SetModelBuilder(&PlaceModel);
    // The lambda returns the clip list by value, so the caller's copy does not depend on the model
    // pointer, which ends with this statement.
    Animator::SetClipProvider([](const std::string& model) { return ModelLibrary::Get(model)->clips; });
}

}  // namespace Engine
