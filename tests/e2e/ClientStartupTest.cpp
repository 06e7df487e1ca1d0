#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>
#include <thread>

#include "app/client/ClientStartup.h"

namespace VRDA::EndToEnd {
namespace {

#if defined(__GLIBC__)
// Blocks of a decoded picture's size, made and freed on worker threads one after another as the
// asset loads make them, leave the allocator holding no more memory than before.
TEST(ClientStartupTest, LargeBlocksFreedOnWorkerThreadsAreGivenBackToTheSystem) {
    App::ClientStartup::GiveLargeBlocksBack();
    constexpr std::size_t PICTURE = std::size_t{2048} * 2048 * 4;
    const std::size_t before = mallinfo2().arena;
    for (int load = 0; load < 4; ++load) {
        std::thread([] {
            void* block = std::malloc(PICTURE);
            ASSERT_NE(block, nullptr);
            std::memset(block, 1, PICTURE);
            // Seen by code the compiler cannot look into, so the block is really made.
            asm volatile("" : : "r"(block) : "memory");
            std::free(block);
        }).join();
    }
    EXPECT_LT(mallinfo2().arena, before + PICTURE / 2);
}
#endif

}  // namespace
}  // namespace VRDA::EndToEnd
