/*
 * Exercises the use cases that size and download asset packages, with strict mocks in place of the
 * package and music repositories. The flow under test has the same shape throughout: get the
 * package names of one kind, then hand exactly those names to CheckDownload or
 * DownloadAssetBundles. Music first reads the track list and turns a track number into a name
 * predicate; the game data check first releases memory and fetches the package lists. Arguments
 * that cannot be matched directly, the predicate and the progress callback, are saved from the
 * mock call and probed afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "domain/assetbundle/DownloadInfo.h"
#include "domain/music/MusicFactory.h"
#include "domain/system/Protocol.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Log.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/assetbundle/MockAssetBundleRepository.h"
#include "tests/support/fakes/music/MockMusicRepository.h"
#include "usecase/assetbundle/AssetDownloadUseCases.h"

namespace VRDA::Tests::UseCase {
namespace {

namespace Answers = Support::Answers;
namespace A = VRDA::UseCase::AssetBundle;
using Domain::AssetBundle::Name;
using Domain::System::Protocol;
using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using Kind = Domain::AssetBundle::Type::IType;
using ::testing::_;
using ::testing::DoAll;
using ::testing::ElementsAre;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::SaveArg;
using ::testing::StrictMock;
using NameList = Support::MockAssetBundleRepository::NameList;
using DownloadInfoPtr = std::shared_ptr<const Domain::AssetBundle::IDownloadInfo>;
using Predicate = Domain::AssetBundle::IRepository::NamePredicate;
using Progress = Domain::AssetBundle::IRepository::DownloadProgress;

// Wraps plain names in the result type that the repository's name queries answer with.
NameList Names(std::vector<Name> names) {
    NameList list;
    list.SetBundleNames(std::move(names));
    return list;
}

// Number and resource code are given separately so that two tracks can share a number and still
// carry different codes. The code is what package names are compared with.
std::shared_ptr<const Domain::Music::IMusic> Track(int id, const char* code) {
    return Domain::Music::MusicFactory::Create(
        Domain::Music::MusicId(id), Domain::Music::Name("track"), Domain::Music::PlayTime("3:05"),
        Domain::Music::Info("info"), Domain::Music::LockState::Unlocked, Domain::Story::EpisodeId(1),
        Domain::Music::ConditionMessage(""), Domain::Music::Seq(id), Domain::ResourceCode(code));
}

// Members are destroyed in reverse order, so the mocks are verified while main still exists. Use
// cases are locals of the test bodies and end before the mocks they were given.
struct AssetDownloadTest : ::testing::Test {
    Support::MainThread main;
    Platform::Log::ScopedCapture log;
    StrictMock<Support::MockAssetBundleRepository> bundles;
    StrictMock<Support::MockMusicRepository> musics;
    // Tests compare this pointer by address, which shows that a check passes on the repository's
    // object as it is.
    const DownloadInfoPtr info = Domain::AssetBundle::DownloadInfo::Create(
        Domain::AssetBundle::DownloadSize(2048), Domain::AssetBundle::DownloadFileCount(3));
    const std::vector<Name> names{Name("main_a"), Name("main_b")};

    // The list holds number 1 twice, as bgm_01 and bgm_01_alt, with number 2 in between. A lookup
    // that stopped at the first match would miss the second code. The flag is matched exactly:
    // true for the check, false for the download.
    void ExpectMusicList(bool isClearCache) {
        Domain::Music::FetchMusicDataResult list;
        list.SetMusics({Track(1, "bgm_01"), Track(2, "bgm_02"), Track(1, "bgm_01_alt")});
        EXPECT_CALL(musics, FetchMusicData(isClearCache)).WillOnce(Return(Answers::Ok(list)));
    }
};

TEST_F(AssetDownloadTest, TheGameDataCheckReleasesMemoryAndDownloadsTheListsBeforeSizingTheMainPackages) {
    // Starts out callable on purpose. If the argument were not saved below, the final EXPECT_FALSE
    // would still find this lambda and fail, so it can pass only when the use case handed over an
    // empty predicate.
    Predicate predicate = [](const std::string&) { return false; };
    {
        InSequence order;
        EXPECT_CALL(bundles, ClearCacheOnMeory())
            .WillOnce(Return(Answers::Ok(false)));  // its flag is not read
        EXPECT_CALL(bundles, DownloadAssetBundleInfoList()).WillOnce(Return(Answers::Ok(true)));
        // SaveArg counts from zero, so 1 is the predicate behind the kind. DoAll takes its return
        // value from the last action, which is why Return has to stand at the end.
        EXPECT_CALL(bundles, GetAssetBundleNameList(Kind::Main, _))
            .WillOnce(DoAll(SaveArg<1>(&predicate), Return(Answers::Ok(Names(names)))));
        EXPECT_CALL(bundles, CheckDownload(Kind::Main, names)).WillOnce(Return(Answers::Ok(info)));
    }
    A::CheckGameAssetDownloadUseCase useCase(bundles);
    const auto result = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), info);
    EXPECT_FALSE(predicate) << "every main package is counted";
}

TEST_F(AssetDownloadTest, TheGameDataCheckStopsWhenTheListsAreNotStored) {
    // One use case object serves both rounds, so the first failure must leave nothing behind that
    // changes the second.
    A::CheckGameAssetDownloadUseCase useCase(bundles);

    EXPECT_CALL(bundles, ClearCacheOnMeory()).WillOnce(Return(Answers::Ok(true)));
    // The download itself succeeds here but answers false. The use case must turn that into
    // E11000009, without an exception or a message. No name query is expected, so carrying on
    // would fail on the strict mock.
    EXPECT_CALL(bundles, DownloadAssetBundleInfoList()).WillOnce(Return(Answers::Ok(false)));
    const auto notStored = main.Await(useCase.Execute(Protocol::Void()));
    ASSERT_TRUE(notStored.IsFailure());
    EXPECT_EQ(notStored.AsFailure()->ErrorCode(), ErrorCode::E11000009);
    EXPECT_EQ(notStored.AsFailure()->Exception(), nullptr);
    EXPECT_FALSE(notStored.AsFailure()->Message().HasValue());

    // These newer expectations are tried before the used ones of the first round. This time the
    // download fails by itself, and its code E11000000 has to come through instead of the
    // E11000009 used for a false answer.
    EXPECT_CALL(bundles, ClearCacheOnMeory()).WillOnce(Return(Answers::Ok(true)));
    EXPECT_CALL(bundles, DownloadAssetBundleInfoList())
        .WillOnce(Return(Answers::Fail<bool>(ErrorCode::E11000000)));
    EXPECT_EQ(main.Await(useCase.Execute(Protocol::Void())).AsFailure()->ErrorCode(), ErrorCode::E11000000);
}

TEST_F(AssetDownloadTest, AMusicCheckReadsTheListAgainAndCountsOnlyThatTracksPackages) {
    // Left empty, unlike in the game data check, because here a callable one is expected to
    // arrive.
    Predicate predicate;
    {
        InSequence order;
        ExpectMusicList(true);
        // The mock answers a fixed list and does not apply the predicate, so the filter has to be
        // tested by hand further down.
        EXPECT_CALL(bundles, GetAssetBundleNameList(Kind::Music, _))
            .WillOnce(DoAll(SaveArg<1>(&predicate), Return(Answers::Ok(Names({Name("bgm_01")})))));
        EXPECT_CALL(bundles, CheckDownload(Kind::Music, ElementsAre(Name("bgm_01"))))
            .WillOnce(Return(Answers::Ok(info)));
    }
    A::CheckMusicDownloadUseCase useCase(bundles, musics);
    const auto result = main.Await(useCase.Execute(A::CheckMusicDownloadProtocol::Create(1)));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.AsSuccess()->Result(), info);
    // Must be an ASSERT, because the lines below call the predicate. They do so after the task has
    // ended, so the predicate has to own the codes it compares and may not refer to locals of the
    // finished task.
    ASSERT_TRUE(predicate);
    EXPECT_TRUE(predicate("bgm_01"));
    EXPECT_TRUE(predicate("bgm_01_alt"));
    EXPECT_FALSE(predicate("bgm_02"));
    EXPECT_FALSE(predicate("bgm_0")) << "whole names, not prefixes";
    // The comparison is case sensitive as well.
    EXPECT_FALSE(predicate("BGM_01"));

    // A number no track has: no package is accepted.
    ExpectMusicList(true);
    // The saved predicate is overwritten here. For track 99 it must be a callable one that refuses
    // names: an empty predicate is what the game data check passes to count every package, which
    // would be the opposite.
    EXPECT_CALL(bundles, GetAssetBundleNameList(Kind::Music, _))
        .WillOnce(DoAll(SaveArg<1>(&predicate), Return(Answers::Ok(Names({})))));
    // ElementsAre without arguments matches an empty list. The size check still runs for it, so an
    // unknown track ends as a success with nothing to download, not as a failure.
    EXPECT_CALL(bundles, CheckDownload(Kind::Music, ElementsAre()))
        .WillOnce(Return(Answers::Ok(Domain::AssetBundle::DownloadInfo::Create(
            Domain::AssetBundle::DownloadSize(0), Domain::AssetBundle::DownloadFileCount(0)))));
    const auto none = main.Await(useCase.Execute(A::CheckMusicDownloadProtocol::Create(99)));
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_FALSE(none.AsSuccess()->Result()->Size().HasToDownload());
    EXPECT_FALSE(predicate("bgm_01"));
}

TEST_F(AssetDownloadTest, AMusicDownloadUsesTheCachedListAndHandsTheProgressOn) {
    // Declared before the saved callback, which refers to it, so it is destroyed after that
    // callback.
    std::vector<float> reported;
    Progress passed;
    {
        InSequence order;
        ExpectMusicList(false);
        EXPECT_CALL(bundles, GetAssetBundleNameList(Kind::Music, _))
            .WillOnce(Return(Answers::Ok(Names({Name("bgm_02")}))));
        // Index 2 is the progress callback, the third argument. The mock stores it without calling
        // it, so whatever turns up in the reported list before the manual call below would come
        // from the use case itself.
        EXPECT_CALL(bundles, DownloadAssetBundles(Kind::Music, ElementsAre(Name("bgm_02")), _))
            .WillOnce(DoAll(SaveArg<2>(&passed), Return(Answers::Ok(true))));
    }
    A::DownloadMusicUseCase useCase(bundles, musics);
    const auto result = main.Await(useCase.Execute(
        A::DownloadMusicProtocol::Create(2, [&reported](float done) { reported.push_back(done); })));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_TRUE(result.AsSuccess()->Result());
    EXPECT_TRUE(reported.empty()) << "only the framework reports progress";
    ASSERT_TRUE(passed);
    // Calling the saved function by hand proves that it leads to the caller's lambda. The value
    // 0.5 is exact in binary floating point, so the plain equality of ElementsAre is enough.
    passed(0.5F);
    EXPECT_THAT(reported, ElementsAre(0.5F));
}

// The voice and game-data downloads and the voice checks, each over the stored list of its kind.
TEST_F(AssetDownloadTest, VoiceAndGameDataWorkOnTheStoredLists) {
    // Five use cases share one sequence and one name list, so they are told apart by the package
    // kind, by the query method and by their position. The calls below must keep the order of the
    // expectations.
    const Domain::Story::EpisodeId episode(30105);
    {
        InSequence order;
        EXPECT_CALL(bundles, GetAssetBundleNameList(Kind::Voice, _))
            .WillOnce(Return(Answers::Ok(Names(names))));
        EXPECT_CALL(bundles, CheckDownload(Kind::Voice, names)).WillOnce(Return(Answers::Ok(info)));
        EXPECT_CALL(bundles, GetStoryVoiceAssetBundleNameList(episode))
            .WillOnce(Return(Answers::Ok(Names(names))));
        EXPECT_CALL(bundles, CheckDownload(Kind::Voice, names)).WillOnce(Return(Answers::Ok(info)));
        EXPECT_CALL(bundles, GetAssetBundleNameList(Kind::Main, _))
            .WillOnce(Return(Answers::Ok(Names(names))));
        EXPECT_CALL(bundles, DownloadAssetBundles(Kind::Main, names, _)).WillOnce(Return(Answers::Ok(true)));
        // Same arguments as the first expectation of this sequence. The mock skips this one until
        // the steps before it are satisfied, so the earlier voice check cannot use it up.
        EXPECT_CALL(bundles, GetAssetBundleNameList(Kind::Voice, _))
            .WillOnce(Return(Answers::Ok(Names(names))));
        EXPECT_CALL(bundles, DownloadAssetBundles(Kind::Voice, names, _)).WillOnce(Return(Answers::Ok(true)));
        EXPECT_CALL(bundles, GetStoryVoiceAssetBundleNameList(episode))
            .WillOnce(Return(Answers::Ok(Names(names))));
        EXPECT_CALL(bundles, DownloadAssetBundles(Kind::Voice, names, _)).WillOnce(Return(Answers::Ok(true)));
    }
    // The plain number 30105 in the story protocols has to reach the repository as the episode id
    // above. Voice packages of a story come from their own query, yet are sized and downloaded
    // under the Voice kind.
    A::CheckVoiceDownloadUseCase voices(bundles);
    EXPECT_EQ(main.Await(voices.Execute(Protocol::Void())).AsSuccess()->Result(), info);
    A::CheckStoryVoiceDownloadUseCase storyVoices(bundles);
    EXPECT_EQ(main.Await(storyVoices.Execute(A::CheckStoryVoiceDownloadProtocol::Create(30105)))
                  .AsSuccess()
                  ->Result(),
              info);
    A::DownloadGameAssetUseCase game(bundles);
    EXPECT_TRUE(
        main.Await(game.Execute(A::DownloadProgressSimpleProtocol::Create(nullptr))).AsSuccess()->Result());
    A::DownloadVoiceUseCase voiceDownload(bundles);
    EXPECT_TRUE(main.Await(voiceDownload.Execute(A::DownloadProgressSimpleProtocol::Create(nullptr)))
                    .AsSuccess()
                    ->Result());
    A::DownloadStoryVoiceUseCase storyDownload(bundles);
    EXPECT_TRUE(main.Await(storyDownload.Execute(A::DownloadStoryVoiceProtocol::Create(30105, nullptr)))
                    .AsSuccess()
                    ->Result());
}

TEST_F(AssetDownloadTest, AbsentProgressStaysAbsentAndFailuresPassOn) {
    // Callable at first, so that the later EXPECT_FALSE proves an empty callback was passed on. A
    // use case that wrapped the null progress in a lambda of its own would fail there.
    Progress passed = [](float) {};
    EXPECT_CALL(bundles, GetAssetBundleNameList(Kind::Main, _)).WillOnce(Return(Answers::Ok(Names(names))));
    EXPECT_CALL(bundles, DownloadAssetBundles(Kind::Main, names, _))
        .WillOnce(DoAll(SaveArg<2>(&passed), Return(Answers::Fail<bool>(ErrorCode::E11000009))));
    A::DownloadGameAssetUseCase game(bundles);
    const auto failed = main.Await(game.Execute(A::DownloadProgressSimpleProtocol::Create(nullptr)));
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.AsFailure()->ErrorCode(), ErrorCode::E11000009);
    EXPECT_FALSE(passed);

    // A kind whose list is not stored fails before any download.
    EXPECT_CALL(bundles, GetAssetBundleNameList(Kind::Voice, _))
        .WillOnce(Return(Answers::Fail<NameList>(ErrorCode::E11000009)));
    // The failed list answer stands alone: no download is expected for the Voice kind, so starting
    // one would fail the strict mock.
    A::DownloadVoiceUseCase voices(bundles);
    EXPECT_EQ(main.Await(voices.Execute(A::DownloadProgressSimpleProtocol::Create(nullptr)))
                  .AsFailure()
                  ->ErrorCode(),
              ErrorCode::E11000009);

    // An episode without a voice entry: the repository's task faults, the unexpected failure.
    EXPECT_CALL(bundles, GetStoryVoiceAssetBundleNameList(Domain::Story::EpisodeId(7)))
        .WillOnce(
            Return(Answers::Throw<NameList>(std::make_exception_ptr(std::runtime_error("no voice entry")))));
    // The exception must not escape through Await; it has to come back as a failure with
    // E99999999.
    A::CheckStoryVoiceDownloadUseCase story(bundles);
    EXPECT_EQ(
        main.Await(story.Execute(A::CheckStoryVoiceDownloadProtocol::Create(7))).AsFailure()->ErrorCode(),
        ErrorCode::E99999999);

    // A music list that cannot be read.
    EXPECT_CALL(musics, FetchMusicData(true))
        .WillOnce(Return(Answers::Fail<Domain::Music::FetchMusicDataResult>(Code(10000001))));
    // The failure comes from the first step, so the package repository must not be asked for Music
    // names, and the music error code is handed on unchanged.
    A::CheckMusicDownloadUseCase music(bundles, musics);
    EXPECT_EQ(main.Await(music.Execute(A::CheckMusicDownloadProtocol::Create(1))).AsFailure()->ErrorCode(),
              Code(10000001));
}

}  // namespace
}  // namespace VRDA::Tests::UseCase
