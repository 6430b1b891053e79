#pragma once

namespace Lumaris {

// Registers the currency records and the currency start-up module.
void RegisterCurrencyTypes();

}  // namespace Lumaris
