/*
 * Asks whether a how-to-play should be shown and expects yes the first time for a kind and no
 * after that, with the save file as the memory. Most questions go through the shared repository,
 * while counting the saves takes a repository over its own fake connection.
 */
#include "infrastructure/repository/TutorialRepository.h"

#include <gtest/gtest.h>

#include "tests/infrastructure/repository/SaveFileRepositoryTest.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::Tutorial::HowToPlayType;

class TutorialRepositoryTest : public SaveFileRepositoryTest {
protected:
    // Goes straight to the success value, so a record must be stored before it is used.
    bool Ask(HowToPlayType type) { return Await(repository.IsHowToPlayTutorial(type)).AsSuccess()->Result(); }
    Domain::Tutorial::IRepository& repository = TutorialRepository::Instance();
};

TEST_F(TutorialRepositoryTest, EachKindAnswersYesOnceAndIsRecordedInOrderWithNothingElseChanged) {
    const SaveData::Data before = Record();
    Store(before);
    EXPECT_TRUE(Ask(HowToPlayType::Gacha));
    EXPECT_TRUE(Ask(HowToPlayType::FightList));
    EXPECT_FALSE(Ask(HowToPlayType::Gacha));
    EXPECT_TRUE(Ask(HowToPlayType::Mission));

    SaveData::Data expected = before;
    // Four questions leave three entries in the order of asking, since the repeated Gacha adds
    // none.
    expected.Tutorial = std::vector{HowToPlayType::Gacha, HowToPlayType::FightList, HowToPlayType::Mission};
    EXPECT_EQ(Stored(), expected);
}

TEST_F(TutorialRepositoryTest, AKindAlreadyRecordedWritesNothing) {
    Tests::Support::FakeSaveDataConnection counted(Record());
    Tests::Support::ScopedSaveDataConnection scope(counted);
    TutorialRepository::TutorialRepositoryImpl own(counted);
    EXPECT_TRUE(Await(own.IsHowToPlayTutorial(HowToPlayType::Music)).AsSuccess()->Result());
    EXPECT_FALSE(Await(own.IsHowToPlayTutorial(HowToPlayType::Music)).AsSuccess()->Result());
    EXPECT_EQ(counted.SaveCount(), 1);
}

TEST_F(TutorialRepositoryTest, WithoutASaveFileTheQuestionFaults) {
    EXPECT_TRUE(AwaitFault(repository.IsHowToPlayTutorial(HowToPlayType::CardList)));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
