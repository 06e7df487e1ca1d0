/*
 * Declares pairs of use cases that first tell what a set of packages still needs and then download
 * it. A check answers a download info; the matching download takes the same choice of packages
 * plus a progress object and answers a bool. Both halves find the package names anew, so nothing
 * is handed from the check to the download. The game-data check has to come before the others when
 * they are to see the current package lists. Repositories are held by reference and must outlive
 * the use cases and their tasks.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "domain/assetbundle/IDownloadInfo.h"
#include "domain/assetbundle/IRepository.h"
#include "domain/music/IRepository.h"
#include "domain/story/EpisodeId.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"
#include "usecase/assetbundle/DownloadInputs.h"

// Checking how much of the three package lists is still to download, and downloading it. Only the
// game-data check downloads the package lists again (releasing the packages held in memory first);
// the others work on the lists already stored.
namespace VRDA::UseCase::AssetBundle {

using DownloadInfoPtr = std::shared_ptr<const Domain::AssetBundle::IDownloadInfo>;
using VoidInput = std::shared_ptr<const Domain::System::Protocol::IVoid>;

// The game data to download at start-up.
class CheckGameAssetDownloadUseCase final : public UseCase<DownloadInfoPtr, VoidInput> {
public:
    // Building the use case does no work; the cache is cleared and the lists are downloaded only
    // by Execute.
    explicit CheckGameAssetDownloadUseCase(Domain::AssetBundle::IRepository& repository)
        : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(VoidInput) override;

private:
    Domain::AssetBundle::IRepository& m_repository;
};

// The packages of one track, read from a fresh music list.
class CheckMusicDownloadUseCase final : public UseCase<DownloadInfoPtr, std::int32_t> {
public:
    // Needs both repositories: the music one turns the track number into resource codes, the
    // bundle one finds the packages with those names.
    CheckMusicDownloadUseCase(Domain::AssetBundle::IRepository& bundleRepository,
                              Domain::Music::IRepository& musicRepository)
        : m_bundleRepository(bundleRepository), m_musicRepository(musicRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::int32_t musicId) override;

private:
    // Used again after the track list has arrived, so it must live until the task ends, not just
    // until Execute returns.
    Domain::AssetBundle::IRepository& m_bundleRepository;
    Domain::Music::IRepository& m_musicRepository;
};

// Every voice package.
class CheckVoiceDownloadUseCase final : public UseCase<DownloadInfoPtr, VoidInput> {
public:
    explicit CheckVoiceDownloadUseCase(Domain::AssetBundle::IRepository& repository)
        : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(VoidInput) override;

private:
    Domain::AssetBundle::IRepository& m_repository;
};

// The voice packages of one story episode.
class CheckStoryVoiceDownloadUseCase final : public UseCase<DownloadInfoPtr, Domain::Story::EpisodeId> {
public:
    // The episode reaches ExecuteImpl as a domain value, so a number that EpisodeId refuses fails
    // in the conversion, before any package is looked up.
    explicit CheckStoryVoiceDownloadUseCase(Domain::AssetBundle::IRepository& repository)
        : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Story::EpisodeId episodeId) override;

private:
    Domain::AssetBundle::IRepository& m_repository;
};

// Works on the main package list as last stored and does not fetch it again, so the lists stored
// by CheckGameAssetDownloadUseCase decide what it downloads.
class DownloadGameAssetUseCase final : public UseCase<bool, DownloadProgressSimpleProtocolInput> {
public:
    explicit DownloadGameAssetUseCase(Domain::AssetBundle::IRepository& repository)
        : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(DownloadProgressSimpleProtocolInput input) override;

private:
    Domain::AssetBundle::IRepository& m_repository;
};

// The packages of one track; the cached music list serves when present.
class DownloadMusicUseCase final : public UseCase<bool, DownloadMusicUseCaseInput> {
public:
    // Takes the same repositories as the check. Sharing the music repository is what lets the
    // track list read by the check be used again here.
    DownloadMusicUseCase(Domain::AssetBundle::IRepository& bundleRepository,
                         Domain::Music::IRepository& musicRepository)
        : m_bundleRepository(bundleRepository), m_musicRepository(musicRepository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(DownloadMusicUseCaseInput input) override;

private:
    Domain::AssetBundle::IRepository& m_bundleRepository;
    Domain::Music::IRepository& m_musicRepository;
};

// Covers the whole voice list, including the packages that belong to single episodes.
class DownloadVoiceUseCase final : public UseCase<bool, DownloadProgressSimpleProtocolInput> {
public:
    explicit DownloadVoiceUseCase(Domain::AssetBundle::IRepository& repository) : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(DownloadProgressSimpleProtocolInput input) override;

private:
    Domain::AssetBundle::IRepository& m_repository;
};

// Narrows the voice download to one episode. The input carries the episode and the progress object
// together because Execute takes a single protocol.
class DownloadStoryVoiceUseCase final : public UseCase<bool, DownloadStoryVoiceUseCaseInput> {
public:
    explicit DownloadStoryVoiceUseCase(Domain::AssetBundle::IRepository& repository)
        : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(DownloadStoryVoiceUseCaseInput input) override;

private:
    Domain::AssetBundle::IRepository& m_repository;
};

}  // namespace VRDA::UseCase::AssetBundle

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::CheckMusicDownloadUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::CheckMusicDownloadUseCase::InstanceProtocol>;
// Each pair of result and input named here needs one matching definition in a source file, or
// callers of Execute fail to link.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::CheckStoryVoiceDownloadUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::CheckStoryVoiceDownloadUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::DownloadMusicUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::DownloadMusicUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::DownloadStoryVoiceUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::DownloadStoryVoiceUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::CheckGameAssetDownloadUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::CheckGameAssetDownloadUseCase::InstanceProtocol>;
// Names the same specialization as the game-data check above, since both take VoidInput and answer
// DownloadInfoPtr. Repeating an extern declaration is allowed; the definition must stay single.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::CheckVoiceDownloadUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::CheckVoiceDownloadUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::DownloadGameAssetUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::DownloadGameAssetUseCase::InstanceProtocol>;
// Likewise the same specialization as DownloadGameAssetUseCase. Should either use case change its
// input or result type, the two part and this one needs a definition of its own.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::AssetBundle::DownloadVoiceUseCase::InstanceResult,
    ::VRDA::UseCase::AssetBundle::DownloadVoiceUseCase::InstanceProtocol>;
