#include "platform/core/UniqueFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Platform {
namespace {

// Counts its destructions.
struct OwnedByFunction {
    explicit OwnedByFunction(int* counter) : destroyed(counter) {}
    OwnedByFunction(const OwnedByFunction&) = delete;
    OwnedByFunction& operator=(const OwnedByFunction&) = delete;
    ~OwnedByFunction() { ++*destroyed; }
    int* destroyed;
};

// One owning pointer, moved as its bytes.
struct BitwiseOwner {
    static constexpr bool kRelocatesBitwise = true;
    std::unique_ptr<OwnedByFunction> owned;
    std::string* out;
    void operator()() { *out += "bitwise"; }
};

// Moves through its own constructor (a string that may point into itself).
struct MovedOwner {
    std::unique_ptr<OwnedByFunction> owned;
    std::string text;
    std::string* out;
    void operator()() { *out += text; }
};

// Too large to live inside the function.
struct LargeOwner {
    std::unique_ptr<OwnedByFunction> owned;
    std::array<char, 200> padding{};
    std::string* out;
    void operator()() { *out += "large"; }
};

// A function moved through several holders, as a task step hands its continuation on, still calls
// its callable once and destroys what it owns exactly once, whichever way it is moved.
TEST(UniqueFunctionTest, MovedAlongItCallsAndDestroysItsCallableOnce) {
    struct Case {
        const char* name;
        std::function<UniqueFunction<void()>(int*, std::string*)> make;
        const char* called;
        int owned;
    };
    const Case cases[] = {
        {"moved as bytes",
         [](int* destroyed, std::string* out) {
             return UniqueFunction<void()>(BitwiseOwner{std::make_unique<OwnedByFunction>(destroyed), out});
         },
         "bitwise", 1},
        {"moved through its constructor",
         [](int* destroyed, std::string* out) {
             return UniqueFunction<void()>(
                 MovedOwner{std::make_unique<OwnedByFunction>(destroyed), "short", out});
         },
         "short", 1},
        {"on the heap",
         [](int* destroyed, std::string* out) {
             return UniqueFunction<void()>(LargeOwner{std::make_unique<OwnedByFunction>(destroyed), {}, out});
         },
         "large", 1},
        {"trivially copyable",
         [](int*, std::string* out) { return UniqueFunction<void()>([out] { *out += "plain"; }); }, "plain",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0;
        std::string out;
        {
            UniqueFunction<void()> first = c.make(&destroyed, &out);
            UniqueFunction<void()> second(std::move(first));
            UniqueFunction<void()> third;
            third = std::move(second);
            EXPECT_FALSE(first);
            EXPECT_FALSE(second);
            ASSERT_TRUE(third);
            EXPECT_EQ(destroyed, 0);
            third();
            third = UniqueFunction<void()>(std::move(third));
            third();
        }
        EXPECT_EQ(out, std::string(c.called) + c.called);
        EXPECT_EQ(destroyed, c.owned);
    }
}

}  // namespace
}  // namespace Platform
