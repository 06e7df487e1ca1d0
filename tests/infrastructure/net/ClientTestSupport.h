#pragma once

#include <gtest/gtest.h>

#include "tests/support/net/GameServerEnvironment.h"

namespace VRDA::Infrastructure::Networking::Testing {

// The client tests: a test case over the shared game-server environment (main context, web fake,
// test settings, still device clock in Tokyo, game clock and asset version put back).
class ClientTest : public ::testing::Test, public Tests::Support::GameServerEnvironment {};

}  // namespace VRDA::Infrastructure::Networking::Testing
