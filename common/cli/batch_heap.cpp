#include "common/cli/batch_heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace cli {

void PrepareHeapForBatchRun() {
#if defined(__GLIBC__)
    // The extra room a heap takes whenever it has to grow.
    (void)mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    // Blocks of up to 64 MB (a file read whole) from the heap rather than from mappings
    // of their own, so that they share what the heap is given below.
    (void)mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
#if defined(MADV_HUGEPAGE)
    // The heap in large pages where the system gives them on request: a run writes some
    // megabytes of fresh memory (the file, its objects, the rows), and a page fault for
    // every 4 KB of it costs more than the file's parse. The heap grows once by a room
    // that is advised and freed again untouched (nothing is trimmed during the run, so
    // the room stays with the heap); memory the heap takes beyond it later is not
    // advised. The room is advised only when it lies below the program break, as it does
    // unless the heap could not grow in place; where large pages are not offered the
    // advice changes nothing.
    constexpr std::size_t kRoom = 48 * 1024 * 1024;
    (void)mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    if (void* room = std::malloc(kRoom)) {
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto begin = reinterpret_cast<std::uintptr_t>(room);
        const auto from = (begin + page - 1) / page * page;
        const auto to = (begin + kRoom) / page * page;
        if (begin + kRoom <= reinterpret_cast<std::uintptr_t>(::sbrk(0)) && to > from)
            (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
        std::free(room);
    }
#endif
#endif
}

}  // namespace cli
