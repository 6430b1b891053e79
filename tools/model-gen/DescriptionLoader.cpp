/*
 * Loads a model description and the files it names, then rewrites them into plain lists that need
 * no further lookups. Everything happens in the constructor: the model is read first because it
 * names the other files and holds the palette, parts gather in parts_ and then replace the model's
 * own list, and attachments and clips are merged into the rig. Scaling comes last so that it
 * reaches merged entries as well. Any error leaves the constructor as an exception, so a finished
 * loader holds a complete result.
 */
#include "tools/model-gen/DescriptionLoader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/reflect/Json.h"

namespace ModelGen {

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path.string() + " cannot be opened");
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

template <typename T>
T ReadDescription(const std::filesystem::path& path) {
    T description;
    Engine::FromJsonStrict(ReadText(path), description, path.string());
    return description;
}

// The bone of the other side: "Hand.L" for "Hand.R" and back; a bone of the middle has none.
std::string OtherSide(const std::string& bone) {
    // The length test keeps a bare ".L" from turning into a side of a bone with no name. For
    // "Hand.L" the suffix is compared at index 4 and the first four characters are kept.
    if (bone.size() > 2 && bone.compare(bone.size() - 2, 2, ".L") == 0) {
        return bone.substr(0, bone.size() - 2) + ".R";
    }
    if (bone.size() > 2 && bone.compare(bone.size() - 2, 2, ".R") == 0) {
        return bone.substr(0, bone.size() - 2) + ".L";
    }
    return bone;
}

// The part seen in a mirror across the model's middle (x = 0): bones rest unrotated, so mirroring the
// offset's x and the rotation about y and z mirrors the shape.
PartDescription Mirrored(const PartDescription& part) {
    // Offset (0.2, 1, 0) with rotation (10, 20, 30) becomes (-0.2, 1, 0) with (10, -20, -30). A
    // part on a middle bone stays on that bone and only changes place. The mirror flag is cleared,
    // as the copy is already the written-out half.
    PartDescription mirrored = part;
    mirrored.bone = OtherSide(part.bone);
    mirrored.offset.x = -part.offset.x;
    mirrored.rotation.y = -part.rotation.y;
    mirrored.rotation.z = -part.rotation.z;
    mirrored.mirror = false;
    return mirrored;
}

}  // namespace

DescriptionLoader::DescriptionLoader(const std::filesystem::path& source) : folder_(source.parent_path()) {
    model_ = ReadDescription<ModelDescription>(source);
    // A model without a rig file starts from an empty rig, which the merges below can still add
    // attachments and clips to.
    if (!model_.rig.empty()) {
        rig_ = ReadDescription<RigDescription>(folder_ / model_.rig);
    }
    for (const std::string& set : model_.partSets) {
        AddParts(ReadDescription<PartSetDescription>(folder_ / set).parts);
    }
    AddParts(model_.parts);
    model_.parts = std::move(parts_);
    MergeAttachments();
    for (const std::string& set : model_.clipSets) {
        MergeClips(ReadDescription<ClipSetDescription>(folder_ / set).clips);
    }
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(model_.scale > 0.0f)) {
        throw std::runtime_error("scale must be above 0");
    }
    ApplyScale();
}

void DescriptionLoader::AddParts(const std::vector<PartDescription>& parts) {
    // Each part is copied because its colour may be replaced. The paint is resolved before
    // mirroring, so both halves get the same colour, and it wins over a colour the part also
    // gives.
    for (PartDescription part : parts) {
        if (!part.paint.empty()) {
            const auto paint = model_.palette.find(part.paint);
            if (paint == model_.palette.end()) {
                throw std::runtime_error("a part on bone \"" + part.bone + "\" paints \"" + part.paint +
                                         "\", which the palette lacks");
            }
            part.color = paint->second;
        }
        parts_.push_back(part);
        if (part.mirror) {
            parts_.push_back(Mirrored(part));
        }
    }
}

// A match replaces the whole entry, not single fields, and keeps its place in the list; other
// names go to the end.
void DescriptionLoader::MergeAttachments() {
    for (const AttachmentDescription& attachment : model_.attachments) {
        bool replaced = false;
        for (AttachmentDescription& own : rig_.attachments) {
            if (own.name == attachment.name) {
                own = attachment;
                replaced = true;
            }
        }
        if (!replaced) {
            rig_.attachments.push_back(attachment);
        }
    }
}

// Called once per clip set in the listed order, so when two sets share a clip name the later one
// wins.
void DescriptionLoader::MergeClips(const std::vector<ClipDescription>& clips) {
    for (const ClipDescription& clip : clips) {
        bool replaced = false;
        for (ClipDescription& own : rig_.clips) {
            if (own.name == clip.name) {
                own = clip;
                replaced = true;
            }
        }
        if (!replaced) {
            rig_.clips.push_back(clip);
        }
    }
}

void DescriptionLoader::ApplyScale() {
    const float s = model_.scale;
    if (s == 1.0f) {
        return;
    }
    // Bone positions are relative to the parent, so scaling each one scales the whole chain: at
    // scale 2, steps of 0.5 and 0.3 become 1.0 and 0.6, and the total goes from 0.8 to 1.6.
    for (BoneDescription& bone : rig_.bones) {
        bone.position *= s;
    }
    for (AttachmentDescription& attachment : rig_.attachments) {
        attachment.position *= s;
    }
    for (PartDescription& part : model_.parts) {
        part.size *= s;
        part.offset *= s;
    }
    for (RagdollBodyEntry& body : rig_.ragdoll) {
        body.center *= s;
        body.radius *= s;
        body.height *= s;
        body.size *= s;
        // Mass follows volume, so density stays the same: at scale 2 a body weighs 8 times as
        // much.
        body.mass *= s * s * s;
    }
    for (ClipDescription& clip : rig_.clips) {
        for (TrackDescription& track : clip.tracks) {
            // Only position keys are lengths; rotation keys are angles and scale keys are ratios,
            // which hold at any size.
            if (track.property != "position") {
                continue;
            }
            for (KeyDescription& key : track.keys) {
                key.value *= s;
            }
        }
    }
}

}  // namespace ModelGen
