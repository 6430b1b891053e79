/*
 * Holds the one shared set of links, created empty and inactive on first use and replaced whole by
 * Set.
 */
#include "presentation/settings/MonetizationLinks.h"

namespace Lumaris {
namespace {

MonetizationLinks& Stored() {
    static MonetizationLinks links;
    return links;
}

}  // namespace

const MonetizationLinks& MonetizationLinks::Current() {
    return Stored();
}

void MonetizationLinks::Set(MonetizationLinks links) {
    Stored() = std::move(links);
}

}  // namespace Lumaris
