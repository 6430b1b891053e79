/*
 * Turns a live save object into JSON text on flush; detaching drops the object but leaves the
 * stored text as it was.
 */
#include "core/save/SavedDataContainer.h"

namespace Lumaris {

void SavedDataContainer::Detach() {
    saveObject.reset();
    toJson_ = nullptr;
    Restored = false;
}

void SavedDataContainer::Flush() {
    if (saveObject) {
        saveObject->Flush();
    }
    // Comes after the object's own Flush, so the text includes whatever that call wrote into its
    // fields.
    if (Restored && saveObject) {
        json = toJson_(*saveObject);
    }
}

// Does not flush first, so values the object settles only in its Flush are not yet in this text.
std::string SavedDataContainer::LiveText() const {
    return saveObject ? toJson_(*saveObject) : std::string();
}

}  // namespace Lumaris
