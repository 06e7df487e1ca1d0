#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "tests/ui/api/AdapterOperationTable.h"

// Every row of every operation table, run through its adapter: the call reaches the facade
// operation of the row (and no other), with the arguments unchanged, and its response comes back.
namespace VRDA::UI::Api {
namespace {

using OperationTable::Harness;
using OperationTable::OperationCase;

std::vector<OperationCase> AllOperations() {
    std::vector<OperationCase> all;
    for (auto group : {OperationTable::AccountOperations, OperationTable::FightOperations,
                       OperationTable::ProgressOperations, OperationTable::SocialOperations}) {
        std::vector<OperationCase> cases = group();
        all.insert(all.end(), std::make_move_iterator(cases.begin()), std::make_move_iterator(cases.end()));
    }
    return all;
}

class AdapterOperationTest : public ::testing::TestWithParam<OperationCase> {};

TEST_P(AdapterOperationTest, ForwardsToItsFacadeOperationAndAnswersItsResponse) {
    Harness harness;
    GetParam().run(harness);
}

INSTANTIATE_TEST_SUITE_P(AllAdapters, AdapterOperationTest, ::testing::ValuesIn(AllOperations()),
                         [](const ::testing::TestParamInfo<OperationCase>& info) { return info.param.name; });

}  // namespace
}  // namespace VRDA::UI::Api
