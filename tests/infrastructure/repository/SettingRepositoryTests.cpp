/*
 * Checks loading and saving of settings against a real save file and a fake that records push
 * topic changes. A test puts a record into the file with Store, calls the repository, and reads
 * the file again with Stored, so the comparison covers what was really written. The fake can also
 * be told to answer that no push service is available, or to fail.
 */
#include "infrastructure/repository/SettingRepository.h"

#include <gtest/gtest.h>

#include "tests/infrastructure/repository/SaveFileRepositoryTest.h"
#include "tests/support/repository/DeviceFakes.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Tests::Support::Repository::RecordingPushTopics;
namespace Settings = Domain::Settings;

class SettingRepositoryTest : public SaveFileRepositoryTest {
protected:
    static std::shared_ptr<const Settings::ISettings> Of(int bgm, int se, int voice, bool notified) {
        return Settings::Setting::Create(Settings::Volume(bgm), Settings::Volume(se), Settings::Volume(voice),
                                         notified);
    }
    RecordingPushTopics topics;
    // Built from file and topics, so both must exist first: file belongs to the base class and
    // topics is declared above.
    SettingRepository::SettingRepositoryImpl repository{file, topics};
};

TEST_F(SettingRepositoryTest, WithoutASaveFileTheDefaultsAnswerAndNoFileIsMade) {
    const auto settings = Await(repository.Load()).AsSuccess()->Result();
    EXPECT_EQ(settings->BGM().Value(), 7);
    EXPECT_EQ(settings->SE().Value(), 3);
    EXPECT_EQ(settings->Voice().Value(), 8);
    EXPECT_TRUE(settings->IsNotified());
    EXPECT_FALSE(FileExists());
}

TEST_F(SettingRepositoryTest, SavingChangesOnlyTheVolumesAndTheFlagAndMovesTheTopic) {
    const SaveData::Data before = Record();
    Store(before);
    const auto saved = Await(repository.Save(Of(1, 2, 10, false))).AsSuccess()->Result();
    EXPECT_EQ(saved->Voice().Value(), 10);
    EXPECT_FALSE(saved->IsNotified());
    EXPECT_EQ(topics.Changes(), std::vector<std::string>{"-all"});

    // Copying the old record and changing just these two fields makes the comparison cover the
    // rest: a save that reset the tutorial list or the user hash would fail here.
    SaveData::Data expected = before;
    expected.Volume = {1, 2, 10};
    expected.IsEnabledPushNotifications = false;
    EXPECT_EQ(Stored(), expected);

    Await(repository.Save(Of(1, 2, 10, true)));
    EXPECT_EQ(topics.Changes(), (std::vector<std::string>{"-all", "+all"}));
    const auto loaded = Await(repository.Load()).AsSuccess()->Result();
    EXPECT_TRUE(loaded->IsNotified());
    EXPECT_EQ(loaded->BGM().Value(), 1);
}

TEST_F(SettingRepositoryTest, ADeviceWithoutAPushServiceStillSavesButAFailedChangeKeepsTheOldSettings) {
    Store(Record());
    topics.Answer(Tests::Support::Repository::Device::TopicChange::NotAvailable);
    EXPECT_EQ(Await(repository.Save(Of(0, 0, 0, false))).AsSuccess()->Result()->BGM().Value(), 0);
    EXPECT_EQ(Stored().Volume.BGM, 0);

    topics.Fail();
    // The failed topic change faults the save, and the file keeps volume 0 and the flag false from
    // the save before, so neither half of the new settings is stored.
    EXPECT_TRUE(AwaitFault(repository.Save(Of(5, 5, 5, true))));
    EXPECT_EQ(Stored().Volume.BGM, 0);
    EXPECT_FALSE(Stored().IsEnabledPushNotifications);
}

TEST_F(SettingRepositoryTest, AStoredVolumeOutOfRangeFaultsTheLoadAndNoFileFaultsTheSave) {
    EXPECT_TRUE(AwaitFault(repository.Save(Of(1, 1, 1, true))));
    // The missing record must be noticed before the topic is touched, or the device and the file
    // would disagree.
    EXPECT_TRUE(topics.Changes().empty());
    SaveData::Data loud = Record();
    // Storing through the file bypasses Settings::Volume, so 11 can be written, and the fault is
    // left to the load.
    loud.Volume.BGM = 11;
    Store(loud);
    EXPECT_TRUE(AwaitFault(repository.Load()));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
