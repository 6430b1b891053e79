/*
 * Answers consent questions from a small JSON file, which Read opens anew for each question, so a
 * change on disk counts at once and nothing is cached. The two getters read on the calling thread,
 * while the update reads inside a task given to SdkWorker.
 */
#include "engine/sdk/LocalConsent.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/PersistentData.h"
#include "engine/sdk/SdkWorker.h"

namespace Engine {

std::optional<LocalConsent::Stored> LocalConsent::Read(std::string* error) {
    const std::string path = PersistentData::FilePath(FILE_NAME);
    std::error_code ignored;
    if (path.empty() || !std::filesystem::exists(path, ignored)) {
        return Stored{};
    }
    std::ifstream file(path);
    // With exceptions off, broken JSON yields a discarded value, which is not an object and so
    // fails the check below.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    const auto isFlagOrAbsent = [&json](const char* key) {
        return !json.contains(key) || json[key].is_boolean();
    };
    if (!json.is_object() || !isFlagOrAbsent("required") || !isFlagOrAbsent("canRequestAds")) {
        if (error) {
            *error = "The consent file '" + path + "' is damaged";
        }
        return std::nullopt;
    }
    // The types were checked above because value() throws on a flag of another type; here only
    // absent keys remain, and they take the defaults.
    return Stored{json.value("required", false), json.value("canRequestAds", true)};
}

bool LocalConsent::CanRequestAds() const {
    const std::optional<Stored> stored = Read(nullptr);
    // A damaged file gives no state and so forbids ads, unlike an absent one.
    return stored && stored->canRequestAds;
}

PrivacyOptionsRequirement LocalConsent::Requirement() const {
    const std::optional<Stored> stored = Read(nullptr);
    if (!stored) {
        return PrivacyOptionsRequirement::Unknown;
    }
    return stored->required ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
}

void LocalConsent::RequestInfoUpdate(const ConsentRequestParameters&, Answer answer) {
    SdkWorker::Post([answer = std::move(answer)] {
        std::string error;
        answer(Read(&error) ? std::nullopt : std::optional<std::string>(error));
    });
}

void LocalConsent::LoadAndShowFormIfRequired(Answer answer) {
    SdkWorker::Post([answer = std::move(answer)] { answer(std::nullopt); });
}

void LocalConsent::Reset() {
    const std::string path = PersistentData::FilePath(FILE_NAME);
    std::error_code ignored;
    if (!path.empty()) {
        // With the file gone, the next Read returns the defaults.
        std::filesystem::remove(path, ignored);
    }
}

}  // namespace Engine
