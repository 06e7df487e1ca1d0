/*
 * Checks that application information returns the versions and checksum it was created with.
 */
#include "domain/information/InformationFactory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace VRDA::Domain::Information {
namespace {

// The checksum is compared as 64 bits and keeps its sign: -1 stays -1 rather than becoming
// 4294967295.
TEST(InformationTest, HoldsItsValuesAndSignExtendsTheCrc) {
    EXPECT_EQ(CRCValue(-1).Value(), std::int64_t{-1});
    const auto information = InformationFactory::Create(ApplicationVersion("2019.10.31.00"), CRCValue(-2),
                                                        AssetbundelVersion("12"));
    EXPECT_EQ(information->ApplicationVersion().Value(), "2019.10.31.00");
    EXPECT_EQ(information->CRCValue().Value(), -2);
    EXPECT_EQ(information->AssetBundleVersion().Value(), "12");
}

}  // namespace
}  // namespace VRDA::Domain::Information
