#pragma once

namespace Lumaris {

// A save object: a plain class with a field list whose fields are its saved state. Fetched by unique name
// from SaveController.
class ISaveObject {
public:
    virtual ~ISaveObject() = default;

    // Called on the main thread right before the object's JSON text is made: copy any state kept
    // elsewhere into the saved fields here.
    virtual void Flush() = 0;
};

}  // namespace Lumaris
