#include "core/save/BaseSaveWrapper.h"

#include "core/save/DefaultSaveWrapper.h"

namespace Lumaris {

BaseSaveWrapper& BaseSaveWrapper::ActiveWrapper() {
    // Never destroyed: a write queued on the writer thread may still use it while statics go at exit.
    static BaseSaveWrapper* wrapper = new DefaultSaveWrapper;
    return *wrapper;
}

}  // namespace Lumaris
