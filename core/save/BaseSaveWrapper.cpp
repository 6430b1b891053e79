#include "core/save/BaseSaveWrapper.h"

#include "core/save/DefaultSaveWrapper.h"

namespace Lumaris {

BaseSaveWrapper& BaseSaveWrapper::ActiveWrapper() {
    static DefaultSaveWrapper wrapper;
    return wrapper;
}

}  // namespace Lumaris
