#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"

namespace ModelGen {

using Engine::Color;
using Engine::Vector3;

// A bone of the rig: its parent ("" for a root) and its rest position relative to the parent. Bones
// rest unrotated, so clip rotations are the bone's own rotation.
struct BoneDescription {
    std::string name;
    std::string parent;
    Vector3 position{0.0f};
};

// A low-poly shape carried by one bone: "box" (size), "cylinder" (size.x diameter, size.y height,
// `sides`) or "sphere" (size.x diameter, `sides` around, sides / 2 rings), placed at `offset` from
// the bone and turned by `rotation` (Euler degrees). `paint` names a colour of the model's palette
// instead of `color`; `mirror` adds the same part on the other side's bone (".L" and ".R" swapped), at
// the mirrored place.
struct PartDescription {
    std::string bone;
    std::string shape = "box";
    Vector3 size{0.1f};
    Vector3 offset{0.0f};
    Vector3 rotation{0.0f};
    int sides = 8;
    Color color = Color::white;
    std::string paint;
    bool mirror = false;
};

// A named empty node under a bone (gun hand, muzzle, head top) for code to find by path.
struct AttachmentDescription {
    std::string name;
    std::string bone;
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};
};

// A simulated body of the ragdoll on a bone (see the engine's ragdoll body description).
struct RagdollBodyEntry {
    std::string bone;
    std::string shape = "capsule";
    Vector3 center{0.0f};
    float radius = 0.1f;
    float height = 0.4f;
    int direction = 1;
    Vector3 size{0.2f};
    float mass = 1.0f;
    std::string joint = "none";
    Vector3 axis{1.0f, 0.0f, 0.0f};
    float minAngle = -45.0f;
    float maxAngle = 45.0f;
    float swingLimit1 = 30.0f;
    float swingLimit2 = 30.0f;
    float twistLimit = 15.0f;
};

// A key: rotations in Euler degrees (the bone's own rotation), positions as offsets from the rest
// position, scales as they are.
struct KeyDescription {
    float time = 0.0f;
    Vector3 value{0.0f};
};

struct TrackDescription {
    std::string bone;
    std::string property = "rotation";     // rotation, position or scale
    std::string interpolation = "linear";  // step, linear or cubic (smooth keys with flat tangents)
    std::vector<KeyDescription> keys;
};

struct EventDescription {
    float time = 0.0f;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct ClipDescription {
    std::string name;
    bool loop = false;
    std::vector<TrackDescription> tracks;
    std::vector<EventDescription> events;
};

// The rig a model shares with others: bones, attachments, ragdoll and clips.
struct RigDescription {
    std::vector<BoneDescription> bones;
    std::vector<AttachmentDescription> attachments;
    std::vector<RagdollBodyEntry> ragdoll;
    std::vector<ClipDescription> clips;
};

// Parts or clips shared by several models, in a file of their own.
struct PartSetDescription {
    std::vector<PartDescription> parts;
};
struct ClipSetDescription {
    std::vector<ClipDescription> clips;
};

// One generated model: a rig (a file relative to this one) and the parts of its one skinned mesh. The
// parts of the `partSets` files come first; `attachments` and the clips of the `clipSets` files add to
// the rig's (one of the same name replaces the rig's). `scale` sizes the whole model, skeleton, ragdoll
// and clip offsets included, so clips of the rig fit a larger variant.
struct ModelDescription {
    std::string name;
    std::string rig;
    float scale = 1.0f;
    std::vector<std::string> partSets;
    std::map<std::string, Color> palette;
    std::vector<PartDescription> parts;
    std::vector<AttachmentDescription> attachments;
    std::vector<std::string> clipSets;
};

IRONPACT_REFLECT(BoneDescription, name, parent, position)
IRONPACT_REFLECT(PartDescription, bone, shape, size, offset, rotation, sides, color, paint, mirror)
IRONPACT_REFLECT(AttachmentDescription, name, bone, position, rotation)
IRONPACT_REFLECT(RagdollBodyEntry, bone, shape, center, radius, height, direction, size, mass, joint, axis,
                 minAngle, maxAngle, swingLimit1, swingLimit2, twistLimit)
IRONPACT_REFLECT(KeyDescription, time, value)
IRONPACT_REFLECT(TrackDescription, bone, property, interpolation, keys)
IRONPACT_REFLECT(EventDescription, time, function, stringParameter, floatParameter, intParameter)
IRONPACT_REFLECT(ClipDescription, name, loop, tracks, events)
IRONPACT_REFLECT(RigDescription, bones, attachments, ragdoll, clips)
IRONPACT_REFLECT(PartSetDescription, parts)
IRONPACT_REFLECT(ClipSetDescription, clips)
IRONPACT_REFLECT(ModelDescription, name, rig, scale, partSets, palette, parts, attachments, clipSets)

}  // namespace ModelGen
