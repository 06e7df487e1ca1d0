#pragma once

#include <gtest/gtest.h>

#include "domain/system/Datetime.h"
#include "platform/core/Clock.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/fakes/FakeClock.h"

namespace VRDA::Domain::Testing {

// A game clock that stands still at a known time until the test moves it: the device clock is a
// fake and the game clock is based on its start.
struct GameClockFixture : ::testing::Test {
    static ::Platform::DateTime Start() {
        return ::Platform::DateTime(2019, 10, 31, 15, 20, 0, ::Platform::DateTimeKind::Local);
    }

    PlatformTests::TimeZoneGuard zone{"Asia/Tokyo"};
    ::Platform::FakeClock device{::Platform::DateTime(2019, 10, 31, 6, 20, 0, ::Platform::DateTimeKind::Utc)};
    ::Platform::ScopedClockOverride installed{device};

    GameClockFixture() {
        System::Datetime::ResetForTesting();
        System::Datetime::Init(Start());
    }
    ~GameClockFixture() override { System::Datetime::ResetForTesting(); }

    // Time passes for the game clock and every stopwatch.
    void Advance(::Platform::TimeSpan by) { device.Advance(by); }
};

}  // namespace VRDA::Domain::Testing
