/*
 * Checks the range and ordering of volumes and the values the default settings start with.
 */
#include <gtest/gtest.h>

#include "domain/settings/ISettings.h"
#include "domain/settings/VolumeExt.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Settings {
namespace {

// Both ends, 0 and 10, are valid; one step beyond either throws in the constructor, so no
// out-of-range volume can be built this way.
TEST(SettingsVolumeTest, VolumesRunFromZeroToTenAndCompareByValue) {
    EXPECT_THROW(Volume(-1), Platform::Exception);
    EXPECT_THROW(Volume(11), Platform::Exception);
    EXPECT_EQ(VolumeExt::Min(), Volume(0));
    EXPECT_EQ(VolumeExt::Max(), Volume(10));
    EXPECT_TRUE(Volume(3) < Volume(7));
    EXPECT_FALSE(Volume(7) < Volume(7));
    EXPECT_TRUE(VolumeExt::Max() > VolumeExt::BgmDefault());
}

// The defaults are pinned as numbers too, so changing a constant shows up here even though the
// settings would still match it.
TEST(SettingsVolumeTest, TheDefaultSettingsHoldTheDefaultVolumesWithNotificationsOn) {
    const auto& settings = Setting::Default();
    EXPECT_EQ(settings->BGM(), VolumeExt::BgmDefault());
    EXPECT_EQ(settings->SE(), VolumeExt::SeDefault());
    EXPECT_EQ(settings->Voice(), VolumeExt::VoiceDefault());
    EXPECT_EQ(VolumeExt::BgmDefault(), Volume(7));
    EXPECT_EQ(VolumeExt::SeDefault(), Volume(3));
    EXPECT_EQ(VolumeExt::VoiceDefault(), Volume(8));
    EXPECT_TRUE(settings->IsNotified());
}

}  // namespace
}  // namespace VRDA::Domain::Settings
