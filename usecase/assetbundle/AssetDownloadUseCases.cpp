/*
 * Finds the package names a use case is about and passes them, with their kind, to the repository
 * to be checked or downloaded. CheckNames and DownloadNames are the common second half; the use
 * cases differ in the kind and in where the names come from: a whole list, one story episode or
 * one track. The steps are chained with FlatMapAsync, so a later one runs only when the earlier
 * one succeeded. The game-data check puts two steps in front, clearing the memory cache and
 * storing new lists, which the other use cases then work from.
 */
#include "usecase/assetbundle/AssetDownloadUseCases.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "domain/system/handling/ErrorCode.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::AssetBundle {

namespace {

using Domain::AssetBundle::GetAssetBundleNameListResult;
using Domain::AssetBundle::IRepository;
using Kind = Domain::AssetBundle::Type::IType;
using NamesTask = ::Platform::Task<Domain::System::IResult<GetAssetBundleNameListResult>>;

::Platform::Task<Domain::System::IResult<DownloadInfoPtr>> CheckNames(IRepository& repository, Kind kind,
                                                                      NamesTask names) {
    // This returns before the chain has to be finished, so the kind is captured by value. The
    // reference capture is bound to the repository itself, not to the parameter, and so stays
    // valid while the repository lives.
    return Domain::System::ResultExt::FlatMapAsync(
        std::move(names), [&repository, kind](const GetAssetBundleNameListResult& found) {
            return repository.CheckDownload(kind, found.BundleNames());
        });
}

::Platform::Task<Domain::System::IResult<bool>> DownloadNames(IRepository& repository, Kind kind,
                                                              NamesTask names, DownloadProgress progress) {
    return Domain::System::ResultExt::FlatMapAsync(
        std::move(names),
        [&repository, kind, progress = std::move(progress)](const GetAssetBundleNameListResult& found) {
            // The closure owns the progress object because the parameter is gone once
            // DownloadNames returns. The bool passes through as answered: a false here stays a
            // success holding false.
            return repository.DownloadAssetBundles(kind, found.BundleNames(), progress);
        });
}

// The packages of the music list named by the resource codes of the tracks with that number.
NamesTask MusicNames(IRepository& bundles, Domain::Music::IRepository& musics, std::int32_t musicId,
                     bool isClearCache) {
    // With isClearCache the track list is read afresh; otherwise a cached one will do.
    return Domain::System::ResultExt::FlatMapAsync(
        musics.FetchMusicData(isClearCache),
        [&bundles, musicId](const Domain::Music::FetchMusicDataResult& list) {
            std::vector<std::string> codes;
            for (const auto& music : list.Musics()) {
                // Several tracks may bear the number and each adds its code. With tracks 7 (a), 7
                // (b) and 9 (c), asking for 7 collects a and b. The loop does not stop at a match,
                // so an absent entry anywhere in the list throws.
                if (Required(music)->Id().Value() == musicId) {
                    codes.push_back(music->ResourceCode().Value());
                }
            }
            // The filter holds its own copy of the codes, since the local vector ends with this
            // step. When no track matched, the codes are empty, each name is refused and the name
            // list comes out empty, which is not a failure.
            return bundles.GetAssetBundleNameList(Kind::Music, [codes](const std::string& name) {
                return std::find(codes.begin(), codes.end(), name) != codes.end();
            });
        });
}

}  // namespace

::Platform::Task<CheckGameAssetDownloadUseCase::Answer> CheckGameAssetDownloadUseCase::ExecuteImpl(
    VoidInput) {
    // A local reference lets the nested steps capture the repository without capturing this.
    auto& repository = m_repository;
    return Domain::System::ResultExt::FlatMapAsync(repository.ClearCacheOnMeory(), [&repository](bool) {
        return Domain::System::ResultExt::FlatMapAsync(
            repository.DownloadAssetBundleInfoList(),
            [&repository](bool listsStored) -> ::Platform::Task<Answer> {
                // Lists that were not stored are turned into a failure here, since the check below
                // would otherwise run on whatever lists were there before.
                if (!listsStored) {
                    return ::Platform::Tasks::FromResult(Domain::System::Result::Failure<DownloadInfoPtr>(
                        Domain::System::Handling::ErrorCode::E11000009));
                }
                // The names must be asked for inside this step: taken any earlier, they would come
                // from the lists before the download. The null filter takes the whole list.
                return CheckNames(repository, Kind::Main,
                                  repository.GetAssetBundleNameList(Kind::Main, nullptr));
            });
    });
}

::Platform::Task<CheckMusicDownloadUseCase::Answer> CheckMusicDownloadUseCase::ExecuteImpl(
    std::int32_t musicId) {
    // True reads the track list again, so a track added since the last read is found.
    return CheckNames(m_bundleRepository, Kind::Music,
                      MusicNames(m_bundleRepository, m_musicRepository, musicId, true));
}

::Platform::Task<CheckVoiceDownloadUseCase::Answer> CheckVoiceDownloadUseCase::ExecuteImpl(VoidInput) {
    return CheckNames(m_repository, Kind::Voice, m_repository.GetAssetBundleNameList(Kind::Voice, nullptr));
}

::Platform::Task<CheckStoryVoiceDownloadUseCase::Answer> CheckStoryVoiceDownloadUseCase::ExecuteImpl(
    Domain::Story::EpisodeId episodeId) {
    // Episode packages belong to the voice list, so the kind is Voice here as well.
    return CheckNames(m_repository, Kind::Voice, m_repository.GetStoryVoiceAssetBundleNameList(episodeId));
}

::Platform::Task<DownloadGameAssetUseCase::Answer> DownloadGameAssetUseCase::ExecuteImpl(
    DownloadProgressSimpleProtocolInput input) {
    return DownloadNames(m_repository, Kind::Main, m_repository.GetAssetBundleNameList(Kind::Main, nullptr),
                         input.Progress());
}

::Platform::Task<DownloadMusicUseCase::Answer> DownloadMusicUseCase::ExecuteImpl(
    DownloadMusicUseCaseInput input) {
    // False lets the list read by the preceding check serve again, so both steps pick the same
    // packages.
    return DownloadNames(m_bundleRepository, Kind::Music,
                         MusicNames(m_bundleRepository, m_musicRepository, input.MusicId(), false),
                         input.Progress());
}

::Platform::Task<DownloadVoiceUseCase::Answer> DownloadVoiceUseCase::ExecuteImpl(
    DownloadProgressSimpleProtocolInput input) {
    return DownloadNames(m_repository, Kind::Voice, m_repository.GetAssetBundleNameList(Kind::Voice, nullptr),
                         input.Progress());
}

::Platform::Task<DownloadStoryVoiceUseCase::Answer> DownloadStoryVoiceUseCase::ExecuteImpl(
    DownloadStoryVoiceUseCaseInput input) {
    return DownloadNames(m_repository, Kind::Voice,
                         m_repository.GetStoryVoiceAssetBundleNameList(input.EpisodeId()), input.Progress());
}

}  // namespace VRDA::UseCase::AssetBundle

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::CheckMusicDownloadUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::CheckMusicDownloadUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::CheckStoryVoiceDownloadUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::CheckStoryVoiceDownloadUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::AssetBundle::DownloadMusicUseCase::InstanceResult,
                                        ::VRDA::UseCase::AssetBundle::DownloadMusicUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::DownloadStoryVoiceUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::DownloadStoryVoiceUseCase::InstanceProtocol>;

// CheckVoiceDownloadUseCase has the same result and input types, so this one definition serves it
// too. A second one for it would define the same specialization twice, which is an error.
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::CheckGameAssetDownloadUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::CheckGameAssetDownloadUseCase::InstanceProtocol>;
// Serves DownloadVoiceUseCase as well, for the same reason.
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::DownloadGameAssetUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::DownloadGameAssetUseCase::InstanceProtocol>;
