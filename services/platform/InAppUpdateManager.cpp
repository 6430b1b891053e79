/*
 * Looks for a newer version of the app and starts the store's update flow. Start gets the store
 * service and launches CheckForUpdate, which waits for the store's answer, keeps the update info
 * and launches one of the two update routines. Both of those share StartUpdate, which needs the
 * service and the stored info. Store callbacks may arrive on another thread, so they just fill a
 * PendingAnswer, and the routine polls it.
 */
#include "services/platform/InAppUpdateManager.h"

#include <exception>
#include <mutex>

#include "engine/platform/Debug.h"
#include "engine/sdk/Sdk.h"

namespace Lumaris {
namespace {

// An answer that may come from another thread, read by the routine once it is there.
template <typename T>
struct PendingAnswer {
    // Guards the value, because the callback may write it while the routine is asking whether it
    // has arrived.
    std::mutex mutex;
    std::optional<T> value;

    void Set(T answer) {
        std::lock_guard lock(mutex);
        value = std::move(answer);
    }
    bool Arrived() {
        std::lock_guard lock(mutex);
        return value.has_value();
    }
};

// A named awaitable: a temporary lambda inside co_await is destroyed twice by this compiler.
template <typename T>
Engine::WaitUntil AnswerArrived(PendingAnswer<T>& answer) {
    // Holds a reference, so the caller must keep the answer alive for the whole wait. The routines
    // do so with a local shared_ptr.
    return Engine::WaitUntil{[&answer] { return answer.Arrived(); }};
}

struct InfoAnswer {
    std::optional<std::string> error;
    Engine::AppUpdateInfo info;
};

}  // namespace

void InAppUpdateManager::Start() {
    try {
        _currentActivity = Engine::Sdk::Bridge()->HasCurrentActivity();
        if (!_currentActivity) {
            Engine::Debug::LogError("Failed to retrieve currentActivity!");
            return;
        }
        _appUpdateManager = Engine::Sdk::Store();
        StartCoroutine(CheckForUpdate());
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("Error initializing InAppUpdateManager: ") + error.what());
    }
}

void InAppUpdateManager::OnDestroy() {
    // Once the service is released, an update routine that starts later ends at its null check.
    _appUpdateManager.reset();
    _currentActivity = false;
}

Engine::Routine InAppUpdateManager::CheckForUpdate() {
    if (!_appUpdateManager) {
        Engine::Debug::LogError("AppUpdateManager is not initialized!");
        co_return;
    }
    // Shared between the routine and the callback, so a late callback still has a valid place to
    // write even if the routine is already gone.
    auto answer = std::make_shared<PendingAnswer<InfoAnswer>>();
    _appUpdateManager->RequestUpdateInfo(
        [answer](std::optional<std::string> error, Engine::AppUpdateInfo info) {
            answer->Set({error, info});
        });
    co_await AnswerArrived(*answer);
    // Read without the lock: the callback has stored its one answer by now, and Arrived saw it
    // under the mutex.
    const InfoAnswer result = *answer->value;
    if (result.error) {
        Engine::Debug::LogError("Failed to retrieve update info: " + *result.error);
        co_return;
    }
    _appUpdateInfo = result.info;
    // Flexible wins when both types are allowed. With flexible refused and immediate allowed the
    // second branch runs; with an update available but neither type allowed, only the log line is
    // written.
    if (result.info.updateAvailable && result.info.flexibleAllowed) {
        StartCoroutine(StartFlexibleUpdate());
    } else if (result.info.updateAvailable && result.info.immediateAllowed) {
        StartCoroutine(StartImmediateUpdate());
    } else {
        Engine::Debug::Log("No update available or update type not allowed.");
    }
}

Engine::Routine InAppUpdateManager::StartFlexibleUpdate() {
    // Not a coroutine itself; it passes on the routine of StartUpdate. That routine keeps the text
    // pointers across its wait, which works because they are string literals.
    return StartUpdate(Engine::AppUpdateType::Flexible, "Starting flexible update...",
                       "Failed to start flexible update: ", "Flexible update started successfully.");
}

Engine::Routine InAppUpdateManager::StartImmediateUpdate() {
    return StartUpdate(Engine::AppUpdateType::Immediate, "Starting immediate update...",
                       "Failed to start immediate update: ", "Immediate update started successfully.");
}

Engine::Routine InAppUpdateManager::StartUpdate(Engine::AppUpdateType type, const char* startText,
                                                const char* failText, const char* successText) {
    Engine::Debug::Log(startText);
    // Without a finished CheckForUpdate there is no info to pass on, so the routine ends after
    // logging its start text.
    if (!_appUpdateManager || !_appUpdateInfo) {
        co_return;
    }
    auto answer = std::make_shared<PendingAnswer<std::optional<std::string>>>();
    _appUpdateManager->StartUpdate(*_appUpdateInfo, type,
                                   [answer](std::optional<std::string> error) { answer->Set(error); });
    co_await AnswerArrived(*answer);
    // Two optionals are nested here: the outer one says that the answer has arrived, the inner one
    // holds an error if there was one.
    if (const std::optional<std::string> error = *answer->value) {
        Engine::Debug::LogError(failText + *error);
    } else {
        Engine::Debug::Log(successText);
    }
}

}  // namespace Lumaris
