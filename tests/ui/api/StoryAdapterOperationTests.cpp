/*
 * Runs the shared adapter test over the story, event, mission and messenger rows, expanding the
 * messenger table twice, once for each messenger adapter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/api/AdapterOperationTable.h"

// The adapter rows of story, events, missions and messages.
namespace VRDA::UI::Api::OperationTable {
namespace {

std::vector<OperationCase> Operations() {
    // No commas stand between the macros, so each row has to bring its own.
    return {VRDA_STORY_API_OPERATIONS(VRDA_STORY_CASE) VRDA_EVENT_API_OPERATIONS(VRDA_EVENT_CASE)
                VRDA_MISSION_API_OPERATIONS(VRDA_MISSION_CASE) VRDA_SNS_API_OPERATIONS(VRDA_SNS_CASE)
                    VRDA_SNS_API_OPERATIONS(VRDA_LOADING_SNS_CASE)};
}

INSTANTIATE_TEST_SUITE_P(StoryAdapters, AdapterOperationTest, ::testing::ValuesIn(Operations()), NameOf);

}  // namespace
}  // namespace VRDA::UI::Api::OperationTable
