#include <gtest/gtest.h>

#include "tests/ui/api/AdapterOperationTable.h"

namespace VRDA::UI::Api::OperationTable {
namespace {

TEST_P(AdapterOperationTest, ForwardsToItsFacadeOperationAndAnswersItsResponse) {
    Harness harness;
    GetParam().run(harness);
}

}  // namespace
}  // namespace VRDA::UI::Api::OperationTable
