/*
 * Checks the text values of the monetization settings when the asset is read. Checks builds a flat
 * list that pairs a field's path and value with a rule and a description of what is expected.
 * FindProblem walks that list and returns the first failure, and Validate turns it into an
 * exception. The messages are built from the path and the expected form, not from the value
 * itself.
 */
#include "services/monetization/MonetizationSettings.h"

#include <functional>
#include <regex>

#include "engine/platform/Application.h"
#include "engine/reflect/JsonError.h"

namespace Lumaris {
namespace {

using Problem = MonetizationSettings::Problem;

constexpr std::size_t kMaxIdLength = 128;

// The pattern ends in a star, so an empty id passes and a network that is not used may leave its
// ids blank. The length is tested first, which keeps the regex from running on oversized text. A
// string of 128 allowed characters passes; one of 129 does not.
bool IsSafeId(const std::string& id) {
    static const std::regex pattern("[A-Za-z0-9._:/~-]*");
    return id.size() <= kMaxIdLength && std::regex_match(id, pattern);
}

struct Check {
    std::string path;
    // Points into the settings object being checked, so a list of checks must not outlive it.
    const std::string* value;
    std::function<bool(const std::string&)> accepts;
    std::string expected;
};

std::vector<Check> Checks(const MonetizationSettings& settings) {
    const auto safeId = [](const std::string& id) { return IsSafeId(id); };
    // regex_match must cover the whole string, so exactly eight characters from 0-9 and a-f are
    // needed. \"12ab34cd\" passes, while \"12AB34CD\", a seven-character key and an empty one
    // fail.
    const auto hexKey = [](const std::string& key) {
        return std::regex_match(key, std::regex("[0-9a-f]{8}"));
    };
    // Unlike the general ids, a unit id may not be empty: \"testbanner000001\" has 10 letters and
    // 6 digits, 16 in all, and passes.
    const auto unitId = [](const std::string& id) {
        return std::regex_match(id, std::regex("[0-9a-z]{16}"));
    };
    const auto link = [](const std::string& url) {
        return url.empty() || Engine::Application::IsOpenableUrl(url);
    };
    const std::string idText = "an id of at most 128 characters from A-Z a-z 0-9 . _ : / ~ -";
    const std::string keyText = "an 8-character hexadecimal key";
    const std::string unitText = "a 16-character lowercase alphanumeric unit id";

    const AdMobContainer& adMob = settings.adsSettings.adMobContainer;
    const LegacyVideoAdsContainer& legacy = settings.adsSettings.legacyVideoAdsContainer;
    const LevelPlayContainer& levelPlay = settings.adsSettings.levelPlayContainer;
    // The order of this list decides which problem is reported when several values are bad; the
    // links come first.
    std::vector<Check> checks = {
        {"privacyLink", &settings.privacyLink, link, "empty or an http(s) address"},
        {"termsOfUseLink", &settings.termsOfUseLink, link, "empty or an http(s) address"},
    };
    const auto add = [&checks](std::string path, const std::string& value, auto accepts,
                               const std::string& text) {
        checks.push_back({std::move(path), &value, accepts, text});
    };
    const std::string a = "adsSettings.adMobContainer.";
    // The first pair spells out its type so that the compiler can deduce the list's element type;
    // the other pairs are converted to it. A new id field needs its own entry here, or it goes
    // unchecked.
    for (const auto& [name, value] :
         {std::pair<const char*, const std::string*>{"androidAppId", &adMob.androidAppId},
          {"iosAppId", &adMob.iosAppId},
          {"androidBannerID", &adMob.androidBannerID},
          {"iOSBannerID", &adMob.iOSBannerID},
          {"androidInterstitialID", &adMob.androidInterstitialID},
          {"iOSInterstitialID", &adMob.iOSInterstitialID},
          {"androidRewardedVideoID", &adMob.androidRewardedVideoID},
          {"iOSRewardedVideoID", &adMob.iOSRewardedVideoID},
          {"androidAppOpenAdID", &adMob.androidAppOpenAdID},
          {"iOSAppOpenAdID", &adMob.iOSAppOpenAdID}}) {
        add(a + name, *value, safeId, idText);
    }
    const std::string l = "adsSettings.legacyVideoAdsContainer.";
    for (const auto& [name, value] :
         {std::pair<const char*, const std::string*>{"androidAppID", &legacy.androidAppID},
          {"iOSAppID", &legacy.iOSAppID},
          {"androidBannerID", &legacy.androidBannerID},
          {"iOSBannerID", &legacy.iOSBannerID},
          {"androidInterstitialID", &legacy.androidInterstitialID},
          {"iOSInterstitialID", &legacy.iOSInterstitialID},
          {"androidRewardedVideoID", &legacy.androidRewardedVideoID},
          {"iOSRewardedVideoID", &legacy.iOSRewardedVideoID}}) {
        add(l + name, *value, safeId, idText);
    }
    const std::string p = "adsSettings.levelPlayContainer.";
    // These checks do not depend on which provider is selected, so the keys must have the right
    // shape even when the network is not in use.
    add(p + "androidAppKey", levelPlay.androidAppKey, hexKey, keyText);
    add(p + "iOSAppKey", levelPlay.iOSAppKey, hexKey, keyText);
    for (const auto& [name, value] :
         {std::pair<const char*, const std::string*>{"androidBannerID", &levelPlay.androidBannerID},
          {"iOSBannerID", &levelPlay.iOSBannerID},
          {"androidInterstitialID", &levelPlay.androidInterstitialID},
          {"iOSInterstitialID", &levelPlay.iOSInterstitialID}}) {
        add(p + name, *value, unitId, unitText);
    }
    for (std::size_t i = 0; i < settings.testDevices.size(); ++i) {
        // The index counts from zero, so a bad third device is reported as testDevices[2].
        add("testDevices[" + std::to_string(i) + "]", settings.testDevices[i], safeId, idText);
    }
    return checks;
}

}  // namespace

std::optional<Problem> MonetizationSettings::FindProblem() const {
    for (const Check& check : Checks(*this)) {
        if (!check.accepts(*check.value)) {
            return Problem{check.path, check.expected};
        }
    }
    return std::nullopt;
}

void MonetizationSettings::Validate(Engine::AssetReadContext& context) {
    if (const std::optional<Problem> problem = FindProblem()) {
        throw Engine::JsonError(context.source(), problem->path, "expected " + problem->expected);
    }
}

}  // namespace Lumaris
