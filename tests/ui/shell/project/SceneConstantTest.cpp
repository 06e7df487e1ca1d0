/*
 * Checks that SceneConstant::ToName answers the scene code for values from its table and an empty
 * string for values outside it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ui/shell/project/SceneConstant.h"

namespace VRDA::UI::Defines {
namespace {

TEST(SceneConstantTest, ToNameGivesTheSceneCodeInsideTheTableAndTheEmptyStringOutside) {
    // Plain integers are cast to the enum so that values outside the table can be passed too; 0
    // and 34 lie just beyond its ends.
    const struct {
        std::int32_t value;
        std::string name;
    } cases[] = {
        {-1, ""},       {0, ""},        {1, "SPL001"},   {3, "TIT001"},
        {5, "MYP001"},  {10, "STO006"},  // no code for the screen between the two story ones
        {21, "KOU001"}, {23, "HEN001"}, {24, "LOG001"},  {32, "EVE002"},
        {33, "SHO001"}, {34, ""},       {INT32_MIN, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneConstant::ToName(static_cast<SceneConstant::Type>(c.value)), c.name) << c.value;
    }
}

}  // namespace
}  // namespace VRDA::UI::Defines
