/*
 * Passes the linked currency database to the controller at start-up; with no database linked it
 * logs an error and leaves the controller uninitialised.
 */
#include "progression/currency/CurrencyInitModule.h"

#include "engine/platform/Debug.h"
#include "progression/currency/CurrencyController.h"

namespace Lumaris {

void CurrencyInitModule::CreateComponent() {
    if (CurrencyDatabase* database = Database()) {
        CurrencyController::Init(*database);
    } else {
        Engine::Debug::LogError("[Currency Syste]: Currencies database isn't linked!");
    }
}

}  // namespace Lumaris
