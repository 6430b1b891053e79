/*
 * Owns the single live save record and drives it from loading to disk. Init loads or creates the
 * record, modules change objects inside it and raise isSaveRequired, and Save flushes, encodes and
 * hands the bytes to Write. Write builds one task that SaveWriter either queues or runs at once.
 * The record itself stays with the caller's thread: the task carries only bytes, a path and a
 * flag, and reports failure back through the atomic isSaveRequired.
 */
#include "core/save/SaveController.h"

#include <exception>

#include "core/save/BaseSaveWrapper.h"
#include "core/save/SaveCallbackReceiver.h"
#include "core/save/SaveWriter.h"
#include "core/save/Serializer.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Lumaris {
namespace {

// Constant-initialised; the app stops the writer thread before it returns from main.
std::unique_ptr<GlobalSave> globalSave;
bool isSaveLoaded = false;
std::atomic<bool> isSaveRequired = false;  // the writer thread sets it again after a failed write
Engine::Ref<SaveCallbackReceiver> receiver;

}  // namespace

SimpleCallback SaveController::OnSaveLoaded;

void SaveController::Init(float autoSaveDelay, bool clearSave, float overrideTime) {
    Serializer::Init();
    SaveCallbackReceiver& callbacks = Receiver();
    const float time = overrideTime == -1.0f ? EngineTime() : overrideTime;
    if (clearSave) {
        // A clean start replaces a record that is already loaded, whereas Load leaves such a
        // record alone.
        StartClean(time);
    } else {
        Load(time);
    }
    if (autoSaveDelay > 0.0f) {
        callbacks.StartAutoSave(autoSaveDelay);
    }
}

SaveCallbackReceiver& SaveController::Receiver() {
    if (SaveCallbackReceiver* existing = receiver.Get()) {
        return *existing;
    }
    Engine::GameObject* object = Engine::GameObject::Create(SaveCallbackReceiver::OBJECT_NAME);
    Engine::DontDestroyOnLoad(object);
    SaveCallbackReceiver* created = object->AddComponent<SaveCallbackReceiver>();
    receiver = created;
    return *created;
}

float SaveController::EngineTime() {
    return static_cast<float>(Engine::Time::time);
}

void SaveController::StartClean(float time) {
    globalSave = std::make_unique<GlobalSave>();
    globalSave->Init(time);
    Engine::Debug::Log("[Save Controller]: Created clear save!");
    isSaveLoaded = true;
}

void SaveController::Load(float time) {
    if (isSaveLoaded) {
        return;
    }
    globalSave = BaseSaveWrapper::ActiveWrapper().Load(std::string(SAVE_FILE_NAME));
    globalSave->Init(time);
    Engine::Debug::Log("[Save Controller]: Save is loaded!");
    // Set before the callback is raised, because LoadedRecord refuses requests until then and
    // handlers may fetch save objects.
    isSaveLoaded = true;
    OnSaveLoaded.Invoke();
}

GlobalSave* SaveController::LoadedRecord() {
    if (!isSaveLoaded || !globalSave) {
        Engine::Debug::LogError("Save controller has not been initialized");
        return nullptr;
    }
    return globalSave.get();
}

void SaveController::MarkAsSaveIsRequired() {
    isSaveRequired = true;
}

void SaveController::Save(bool forceSave, bool useThreads) {
    // An unforced call without the mark costs nothing, so the timer and focus events can call this
    // freely.
    if (!forceSave && !isSaveRequired) {
        return;
    }
    if (!globalSave) {
        return;
    }
    // Each regular save stamps the exit time with the current moment, so LastExitTime() gives the
    // previous run's value only until the first save of this run.
    globalSave->Flush(true);
    std::vector<std::uint8_t> bytes = Serializer::Encode(*globalSave);
    // Cleared before the write is handed over: a failing task sets the mark again, and clearing it
    // afterwards could wipe out that request.
    isSaveRequired = false;
    // The writer thread is used only if both the caller and the back end agree.
    const bool threaded = useThreads && BaseSaveWrapper::ActiveWrapper().UseThreads();
    Write(std::move(bytes), std::string(SAVE_FILE_NAME), true, threaded);
}

void SaveController::Write(std::vector<std::uint8_t> bytes, const std::string& fileName, bool regular,
                           bool threaded) {
    BaseSaveWrapper* wrapper = &BaseSaveWrapper::ActiveWrapper();
    // The path is resolved while the task is being built, on the calling thread, and the bytes are
    // moved in, so a queued task depends on no later change to the record.
    auto task = [wrapper, path = Serializer::PathFor(fileName), bytes = std::move(bytes), regular] {
        try {
            wrapper->Save(bytes, path);
        } catch (const std::exception& error) {
            Engine::Debug::LogError(
                Engine::Format("[Save Controller]: Cannot write \"{0}\": {1}", path.string(), error.what()));
            // Only the regular save asks to be repeated; a failed preset or custom write is logged
            // and dropped.
            if (regular) {
                isSaveRequired = true;
            }
            return;
        }
        if (regular) {
            Engine::Debug::Log("[Save Controller]: Game is saved!");
        }
    };
    if (threaded) {
        SaveWriter::Instance().Post(std::move(task));
    } else {
        SaveWriter::Instance().RunNow(task);
    }
}

bool SaveController::IsSaveLoaded() {
    return isSaveLoaded;
}

float SaveController::GameTime() {
    return globalSave ? globalSave->GameTime() : 0.0f;
}

Engine::DateTime SaveController::LastExitTime() {
    return globalSave ? globalSave->LastExitTime() : Engine::DateTime();
}

void SaveController::UpdateTime(float time) {
    if (globalSave) {
        globalSave->SetTime(time);
    }
}

void SaveController::SaveCustom(GlobalSave* customSave) {
    if (!customSave) {
        return;
    }
    // False keeps the stored exit time, though play time and object texts are still brought up to
    // date.
    customSave->Flush(false);
    Write(Serializer::Encode(*customSave), std::string(SAVE_FILE_NAME), false, false);
}

void SaveController::PresetsSave(const std::string& fullFileName) {
    if (!globalSave) {
        return;
    }
    globalSave->Flush(false);
    Write(Serializer::Encode(*globalSave), fullFileName, false, false);
}

std::unique_ptr<GlobalSave> SaveController::GetGlobalSave() {
    // Queued saves must land first, or the file read here could be older than the last save.
    WaitForPendingWrites();
    std::unique_ptr<GlobalSave> stored = BaseSaveWrapper::ActiveWrapper().Load(std::string(SAVE_FILE_NAME));
    stored->Init(EngineTime());
    return stored;
}

void SaveController::DeleteSaveFile() {
    // A write still in the queue would otherwise create the file again after its deletion.
    WaitForPendingWrites();
    BaseSaveWrapper::ActiveWrapper().Delete(std::string(SAVE_FILE_NAME));
}

void SaveController::Info() {
    if (globalSave) {
        globalSave->Info();
    }
}

void SaveController::WaitForPendingWrites() {
    SaveWriter::Instance().WaitIdle();
}

void SaveController::Shutdown() {
    SaveWriter::Instance().Stop();
}

void SaveController::UnloadStatic() {
    // Waiting comes first because a late failing write would set isSaveRequired again after the
    // reset below.
    WaitForPendingWrites();
    globalSave.reset();
    isSaveLoaded = false;
    isSaveRequired = false;
    OnSaveLoaded.Clear();
    if (SaveCallbackReceiver* existing = receiver.Get()) {
        Engine::Destroy(existing->gameObject());
    }
    receiver = nullptr;
}

}  // namespace Lumaris
