#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/api/AdapterOperationTable.h"

// The adapter rows of the system, the player, the transfer, the title and my page.
namespace VRDA::UI::Api::OperationTable {
namespace {

std::vector<OperationCase> Operations() {
    return {VRDA_SYSTEM_API_OPERATIONS(VRDA_SYSTEM_CASE) VRDA_USER_API_OPERATIONS(VRDA_USER_CASE)
                VRDA_TRANSFER_API_OPERATIONS(VRDA_TRANSFER_CASE) VRDA_TITLE_API_OPERATIONS(VRDA_TITLE_CASE)
                    VRDA_MYPAGE_API_OPERATIONS(VRDA_MYPAGE_CASE)};
}

INSTANTIATE_TEST_SUITE_P(AccountAdapters, AdapterOperationTest, ::testing::ValuesIn(Operations()), NameOf);

}  // namespace
}  // namespace VRDA::UI::Api::OperationTable
