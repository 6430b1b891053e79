/*
 * Lists the members of each render component that are reflected, then registers the types under
 * the names data files use. A Field entry points straight at a member, while an Accessor goes
 * through a getter and a setter. The five renderers that draw with materials begin with the list
 * of RendererComponent and append their own entries, so a field added to the shared list reaches
 * them all. RegisterRenderComponents comes last and relies on the lists above it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "engine/reflect/MathJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundRing.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRecordJson.h"
#include "engine/render/RenderTextureJson.h"
#include "engine/render/SpriteJson.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace Engine {

// The names listed here are those found in files, as "targetTexture" is, so renaming a member
// changes the file format. The target texture is read through the JsonTraits in
// RenderTextureJson.h, which take a name with or without a size.
IRONPACT_REFLECT(Camera, orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane, clearFlags,
                 backgroundColor, depth, cullingMask, targetTexture)
// The light kind stays out of files: "type" names the component there.
IRONPACT_REFLECT(Light, color, intensity)

IRONPACT_REFLECT_FIELDS(MeshFilter, Accessor("mesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh))

// What every renderer has: its materials (record ids) and its place among transparent draws.
IRONPACT_REFLECT_FIELDS(RendererComponent,
                        Accessor("materials", &RendererComponent::sharedMaterials,
                                 &RendererComponent::SetSharedMaterials),
                        Field("sortingOrder", &RendererComponent::sortingOrder))

inline auto IronpactFields(TypeTag<MeshRenderer>) {
    // Adds nothing of its own: the mesh is a value of the MeshFilter, so only the materials and
    // the sorting order are listed.
    return FieldsOf<RendererComponent>();
}

inline auto IronpactFields(TypeTag<LineRenderer>) {
    // The shared fields come first and the line's own after them. The points use an Accessor, so a
    // loaded list passes through SetPositions, whereas the widths and colours are written straight
    // to their members.
    return std::tuple_cat(
        FieldsOf<RendererComponent>(),
        FieldList(Field("useWorldSpace", &LineRenderer::useWorldSpace), Field("loop", &LineRenderer::loop),
                  Field("startWidth", &LineRenderer::startWidth), Field("endWidth", &LineRenderer::endWidth),
                  Field("widthMultiplier", &LineRenderer::widthMultiplier),
                  Field("startColor", &LineRenderer::startColor), Field("endColor", &LineRenderer::endColor),
                  Field("colorGradient", &LineRenderer::colorGradient),
                  Accessor("positions", &LineRenderer::positions, &LineRenderer::SetPositions),
                  Field("alignment", &LineRenderer::alignment),
                  Field("textureMode", &LineRenderer::textureMode),
                  Field("tileSprite", &LineRenderer::tileSprite)));
}

// Has no entry for positions, unlike LineRenderer: the settings of a trail are listed, but not the
// path it has drawn.
inline auto IronpactFields(TypeTag<TrailRenderer>) {
    return std::tuple_cat(FieldsOf<RendererComponent>(),
                          FieldList(Field("time", &TrailRenderer::time),
                                    Field("minVertexDistance", &TrailRenderer::minVertexDistance),
                                    Field("startWidth", &TrailRenderer::startWidth),
                                    Field("endWidth", &TrailRenderer::endWidth),
                                    Field("widthMultiplier", &TrailRenderer::widthMultiplier),
                                    Field("startColor", &TrailRenderer::startColor),
                                    Field("endColor", &TrailRenderer::endColor),
                                    Field("colorGradient", &TrailRenderer::colorGradient),
                                    Field("emitting", &TrailRenderer::emitting)));
}

// A sprite read from a file is assigned through SetSprite; the colour and the flips are plain
// members.
inline auto IronpactFields(TypeTag<SpriteRenderer>) {
    return std::tuple_cat(
        FieldsOf<RendererComponent>(),
        FieldList(Accessor("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite),
                  Field("color", &SpriteRenderer::color), Field("flipX", &SpriteRenderer::flipX),
                  Field("flipY", &SpriteRenderer::flipY)));
}

// The text's own entries are all plain fields, so no method of TextMesh runs when one is written.
// Anything derived from these members has to notice the change by itself.
inline auto IronpactFields(TypeTag<TextMesh>) {
    return std::tuple_cat(
        FieldsOf<RendererComponent>(),
        FieldList(Field("text", &TextMesh::text), Field("fontSize", &TextMesh::fontSize),
                  Field("characterSize", &TextMesh::characterSize), Field("alignment", &TextMesh::alignment),
                  Field("fontStyle", &TextMesh::fontStyle), Field("color", &TextMesh::color),
                  Field("richText", &TextMesh::richText), Field("lineSpacing", &TextMesh::lineSpacing),
                  Field("wrapWidth", &TextMesh::wrapWidth)));
}

// Ground decals draw with the shared ground texture, not with materials.
IRONPACT_REFLECT(BlobShadow, radius, color, heightOffset)
IRONPACT_REFLECT(GroundRing, radius, width, segments, dashes, dashFill, color, heightOffset)

void RegisterRenderComponents() {
    // The values "mesh" and "materials" hold ids of these two record types, which SharedFromRecord
    // looks up in the asset database.
    RecordTypes::Register<MeshRecord>("Mesh");
    RecordTypes::Register<MaterialRecord>("Material");
    // The string is what "type" holds in files and is independent of the C++ class name. Renaming
    // a class can leave it alone, but changing it breaks files that use it. A new component needs
    // a line here as well as a field list above.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<TextMesh>("TextMesh");
    ComponentRegistry::Register<BlobShadow>("BlobShadow");
    ComponentRegistry::Register<GroundRing>("GroundRing");
}

}  // namespace Engine
