#include "common/cli/batch_heap.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cli {

void PrepareHeapForBatchRun() {
#if defined(__GLIBC__)
    // The extra room a heap takes whenever it has to grow.
    (void)mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
}

}  // namespace cli
