#pragma once

#include <filesystem>

#include "tools/model-gen/ModelDescription.h"

namespace ModelGen {

// Reads a model description with everything it names (rig, part sets, clip sets) and flattens it into
// one model and one rig the assembler builds as they are: shared parts and mirrored parts written out,
// paints turned into colours, attachments and clips merged by name, the scale applied. Throws
// std::runtime_error or Engine::JsonError naming the file and the bad entry.
class DescriptionLoader {
public:
    explicit DescriptionLoader(const std::filesystem::path& source);

    const ModelDescription& model() const { return model_; }
    const RigDescription& rig() const { return rig_; }

private:
    void AddParts(const std::vector<PartDescription>& parts);
    void MergeAttachments();
    void MergeClips(const std::vector<ClipDescription>& clips);
    void ApplyScale();

    std::filesystem::path folder_;
    ModelDescription model_;
    RigDescription rig_;
    std::vector<PartDescription> parts_;
};

}  // namespace ModelGen
