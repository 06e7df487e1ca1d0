#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/HeadlessHost.h"

namespace Platform::Engine::Testing {
namespace {

// A component of N bytes of its own, filled with a mark, to find slots that overlap.
template <std::size_t N>
class Sized final : public Component {
public:
    explicit Sized(unsigned char mark) { bytes.fill(mark); }
    bool Intact(unsigned char mark) const {
        for (unsigned char byte : bytes) {
            if (byte != mark) {
                return false;
            }
        }
        return true;
    }
    std::array<unsigned char, N> bytes;
};

struct Made {
    GameObject* object;
    std::size_t size;
    const void* component;
    unsigned char mark;
};

template <std::size_t N>
Made Make(GameObject* parent, unsigned char mark) {
    GameObject* object = GameObject::Create("Object", parent);
    return {object, N, &object->AddComponent<Sized<N>>(mark), mark};
}

bool Intact(const Made& made) {
    switch (made.size) {
        case 1:
            return static_cast<const Sized<1>*>(made.component)->Intact(made.mark);
        case 24:
            return static_cast<const Sized<24>*>(made.component)->Intact(made.mark);
        case 200:
            return static_cast<const Sized<200>*>(made.component)->Intact(made.mark);
        default:
            return static_cast<const Sized<4000>*>(made.component)->Intact(made.mark);
    }
}

// Components of every size, kept side by side in shared blocks, never share bytes: destroying
// some and making more (into the freed slots) leaves every other one as it was.
TEST(ComponentStorageTest, ComponentsOfAnySizeKeepTheirOwnBytesThroughDestroysAndReuse) {
    HeadlessHost host;
    GameObject* root = GameObject::Create("Root");
    std::vector<Made> made;
    const auto makeRound = [&](unsigned char base) {
        for (int i = 0; i < 300; ++i) {
            const auto mark = static_cast<unsigned char>(base + i);
            made.push_back(Make<1>(root, mark));
            made.push_back(Make<24>(root, mark));
            made.push_back(Make<200>(root, mark));
            if (i % 50 == 0) {
                made.push_back(Make<4000>(root, mark));  // beyond the shared blocks
            }
        }
    };
    makeRound(1);
    std::vector<Made> kept;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (i % 3 == 1) {
            Destroy(made[i].object);
        } else {
            kept.push_back(made[i]);
        }
    }
    host.Step();
    made = kept;
    makeRound(101);
    for (const Made& each : made) {
        EXPECT_TRUE(Intact(each)) << "a component of " << each.size << " bytes was overwritten";
    }
}

// Two classes of one size, as a scene makes them: in turns, one of each per object.
class TurnTakerFirst final : public Component {
public:
    long value = 0;
};
class TurnTakerSecond final : public Component {
public:
    long value = 0;
};

// The update pass over one class reads memory in order only if nothing of another class lies
// between two of its components.
TEST(ComponentStorageTest, ComponentsOfOneClassLieSideBySideWhenMadeInTurnsWithAnother) {
    static_assert(sizeof(TurnTakerFirst) == sizeof(TurnTakerSecond));
    HeadlessHost host;
    GameObject* root = GameObject::Create("Root");
    std::vector<std::uintptr_t> firsts;
    for (int i = 0; i < 100; ++i) {
        GameObject* object = GameObject::Create("Object", root);
        firsts.push_back(reinterpret_cast<std::uintptr_t>(&object->AddComponent<TurnTakerFirst>()));
        object->AddComponent<TurnTakerSecond>();
    }
    const std::uintptr_t stride = firsts[1] - firsts[0];
    EXPECT_LT(stride, 2 * sizeof(TurnTakerFirst));
    for (std::size_t i = 1; i < firsts.size(); ++i) {
        EXPECT_EQ(firsts[i] - firsts[i - 1], stride) << "between component " << i - 1 << " and " << i;
    }
    Destroy(root);
    host.Step();
}

class alignas(64) Wide final : public Component {
public:
    std::array<float, 16> lanes{};
};

TEST(ComponentStorageTest, AnOverAlignedComponentGetsItsAlignment) {
    HeadlessHost host;
    GameObject* object = GameObject::Create("Object");
    for (int i = 0; i < 4; ++i) {
        const auto address = reinterpret_cast<std::uintptr_t>(&object->AddComponent<Wide>());
        EXPECT_EQ(address % alignof(Wide), 0u);
    }
    Destroy(object);
    host.Step();
}

#if defined(__SANITIZE_ADDRESS__)
#define VRDA_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRDA_TEST_ASAN 1
#endif
#endif

#ifdef VRDA_TEST_ASAN
// A destroyed component's slot is poisoned until it is used again, so a stale pointer read is
// caught as it would be with a heap block of its own.
TEST(ComponentStorageDeathTest, AReadOfADestroyedComponentIsCaughtByTheAddressSanitizer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            HeadlessHost host;
            GameObject* object = GameObject::Create("Object");
            auto& component = object->AddComponent<Sized<24>>(7);
            Destroy(object);
            host.Step();
            volatile unsigned char read = component.bytes[0];
            (void)read;
        },
        "use-after-poison");
}
#endif

}  // namespace
}  // namespace Platform::Engine::Testing
