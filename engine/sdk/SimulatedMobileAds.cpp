/*
 * Plays the part of an ad network from scripted results and records what was asked of it. Load
 * takes the next scripted result for its format and marks the format loaded on success, which
 * CanShow then reports until Show or Destroy clears it. State sits behind one mutex, and callbacks
 * leave through Answer after that mutex is released.
 */
#include "engine/sdk/SimulatedMobileAds.h"

#include <algorithm>

#include "engine/sdk/SdkWorker.h"

namespace Engine {

// Appends to what is already scripted. With errors {"", "x"} for one format, its first load
// succeeds, its second fails with "x", and its third succeeds because the script has run out.
void SimulatedMobileAds::ScriptLoads(AdFormat format, std::vector<std::string> errors) {
    std::lock_guard lock(mutex_);
    for (std::string& error : errors) {
        scripted_.emplace_back(format, std::move(error));
    }
}

int SimulatedMobileAds::LoadCount(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(loads_.begin(), loads_.end(), format));
}

int SimulatedMobileAds::ShowCount(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(shows_.begin(), shows_.end(), format));
}

std::vector<std::string> SimulatedMobileAds::InitializedTestDevices() const {
    std::lock_guard lock(mutex_);
    return testDevices_;
}

bool SimulatedMobileAds::IsBannerVisible() const {
    std::lock_guard lock(mutex_);
    return bannerVisible_;
}

// Call this without holding mutex_: an inline answer may call Load or CanShow again, and locking
// the same std::mutex twice on one thread is not allowed.
void SimulatedMobileAds::Answer(std::function<void()> answer) const {
    if (answerInline) {
        answer();
    } else {
        SdkWorker::Post(std::move(answer));
    }
}

void SimulatedMobileAds::Initialize(const std::vector<std::string>& testDevices,
                                    std::function<void(bool)> onInitialized) {
    {
        std::lock_guard lock(mutex_);
        testDevices_ = testDevices;
    }
    if (initializeAnswers) {
        Answer([onInitialized = std::move(onInitialized), status = initializeHasStatus] {
            onInitialized(status);
        });
    }
}

void SimulatedMobileAds::Load(AdFormat format, const std::string&,
                              std::function<void(std::optional<std::string>)> onLoaded) {
    std::string error;
    {
        std::lock_guard lock(mutex_);
        loads_.push_back(format);
        // Formats share one queue, so this picks the oldest entry of the requested format and
        // leaves the others in their order.
        const auto next = std::find_if(scripted_.begin(), scripted_.end(),
                                       [format](const auto& entry) { return entry.first == format; });
        if (next != scripted_.end()) {
            error = next->second;
            scripted_.erase(next);
        }
        // Marked before the answer goes out, so a callback that checks CanShow finds the ad ready.
        if (error.empty()) {
            loaded_.insert(format);
        }
    }
    Answer([onLoaded = std::move(onLoaded), error] {
        onLoaded(error.empty() ? std::nullopt : std::optional<std::string>(error));
    });
}

bool SimulatedMobileAds::CanShow(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return loaded_.count(format) > 0;
}

void SimulatedMobileAds::Show(AdFormat format, AdShowListener listener) {
    {
        std::lock_guard lock(mutex_);
        shows_.push_back(format);
        if (format == AdFormat::Banner) {
            bannerVisible_ = true;
            // A banner stays up until Hide or Destroy, so it calls no listener and remains loaded.
            return;
        }
        // Other formats are used up by one showing, and a new Load is needed before CanShow is
        // true again.
        loaded_.erase(format);
    }
    Answer([listener = std::move(listener), outcome = showOutcome, format] {
        if (outcome == ShowOutcome::FailToShow) {
            if (listener.failedToShow) {
                listener.failedToShow("Simulated failure to show");
            }
            return;
        }
        if (listener.opened) {
            listener.opened();
        }
        // The reward comes between opened and closed, and only for the Rewarded format; others
        // just open and close under this outcome.
        if (outcome == ShowOutcome::RewardThenClose && format == AdFormat::Rewarded &&
            listener.earnedReward) {
            listener.earnedReward();
        }
        if (listener.closed) {
            listener.closed();
        }
    });
}

void SimulatedMobileAds::Hide(AdFormat format) {
    std::lock_guard lock(mutex_);
    if (format == AdFormat::Banner) {
        bannerVisible_ = false;
    }
}

void SimulatedMobileAds::Destroy(AdFormat format) {
    std::lock_guard lock(mutex_);
    if (format == AdFormat::Banner) {
        bannerVisible_ = false;
    }
    loaded_.erase(format);
}

}  // namespace Engine
