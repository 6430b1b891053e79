/*
 * Installs the crash reporter at start, unless it is already installed or no data folder path is
 * available. It then runs the dependency check, whose status is ignored, and leaves a line in the
 * crash log.
 */
#include "services/analytics/FirebaseCrashlytics.h"

#include "engine/platform/Application.h"
#include "engine/platform/PersistentData.h"
#include "engine/sdk/CrashReporter.h"
#include "engine/sdk/Sdk.h"

namespace Lumaris {

void FirebaseCrashlytics::Start() {
    const std::string folder = Engine::PersistentData::FilePath(REPORT_FOLDER);
    if (!folder.empty() && !Engine::CrashReporter::IsInstalled()) {
        Engine::CrashReporter::Install(folder, PRODUCT_NAME, Engine::Application::version());
    }
    // Crash reporting starts whatever the dependency check says.
    Engine::Sdk::Analytics()->CheckDependencies(
        [](Engine::DependencyStatus) { Engine::CrashReporter::Log("Crashlytics Initialized"); });
}

}  // namespace Lumaris
