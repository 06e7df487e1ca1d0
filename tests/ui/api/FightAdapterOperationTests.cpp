#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/api/AdapterOperationTable.h"

// The adapter rows of fights, fighters, teams and training.
namespace VRDA::UI::Api::OperationTable {
namespace {

std::vector<OperationCase> Operations() {
    return {VRDA_FIGHT_API_OPERATIONS(VRDA_FIGHT_CASE) VRDA_FIGHTER_API_OPERATIONS(VRDA_FIGHTER_CASE)
                VRDA_TEAM_API_OPERATIONS(VRDA_TEAM_CASE) VRDA_TRAINING_API_OPERATIONS(VRDA_TRAINING_CASE)};
}

INSTANTIATE_TEST_SUITE_P(FightAdapters, AdapterOperationTest, ::testing::ValuesIn(Operations()), NameOf);

}  // namespace
}  // namespace VRDA::UI::Api::OperationTable
