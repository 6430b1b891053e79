/*
 * Forwards the monetization query to one replaceable callback, asked afresh on each query.
 */
#include "core/extensions/Core.h"

namespace Lumaris {
namespace {

std::function<bool()>& Provider() {
    static std::function<bool()> provider;
    return provider;
}

}  // namespace

bool Core::IsMonetizationActive() {
    // Calling an empty std::function throws, hence the test first.
    return Provider() ? Provider()() : false;
}

void Core::SetMonetizationActiveProvider(std::function<bool()> provider) {
    Provider() = std::move(provider);
}

}  // namespace Lumaris
