/*
 * Connects the download screens to the use cases that check and fetch game assets, story voices,
 * voices and music. Each check goes through FacadeFrame::Run and has its result converted to
 * DownloadData; each download goes through RunSimple and answers without data. The class keeps no
 * state of its own: the use cases are made by factories over the shared repositories, and ids and
 * progress callbacks travel in the protocol object.
 */
#include "infrastructure/api/KestroDownloadApi.h"

#include <memory>

#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/repository/AssetBundleRepository.h"
#include "infrastructure/repository/MusicRepository.h"
#include "usecase/assetbundle/AssetDownloadUseCases.h"
#include "usecase/assetbundle/DownloadInputs.h"

namespace VRDA::Infrastructure::Api {

namespace {

namespace Case = UseCase::AssetBundle;
using Data::Download::DownloadData;
using Repository::AssetBundleRepository;
using Repository::MusicRepository;

// Reduces the use case's size information to what the caller shows: whether a download is needed,
// its size and the number of files. The info must not be null, as it is read without a test.
Data::Shared<DownloadData> ConvertToDownloadData(const Case::DownloadInfoPtr& info) {
    const Domain::AssetBundle::DownloadSize size = info->Size();
    return std::make_shared<const DownloadData>(size.HasToDownload(), size.Value(),
                                                info->FileCount().Value());
}

}  // namespace

// The check has no input, so the void protocol is passed. This only reports what is to be fetched;
// the transfer is a separate call to DownloadGameAsset.
IDownloadApi::DownloadAnswer KestroDownloadApi::CheckGameAssetDownload() {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<Case::CheckGameAssetDownloadUseCase>(AssetBundleRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertToDownloadData);
}

// The progress callback is taken out here and handed over inside the protocol, so the use case
// never sees the progress object itself.
Platform::Task<IDownloadApi::ResponseSimple> KestroDownloadApi::DownloadGameAsset(
    Progress::DownloadProgress progress) {
    return FacadeFrame::RunSimple(
        [] { return std::make_unique<Case::DownloadGameAssetUseCase>(AssetBundleRepository::Instance()); },
        Case::DownloadProgressSimpleProtocol::Create(progress.ApplyProgress()));
}

// The story id goes into the protocol and not into the factory, which captures nothing.
IDownloadApi::DownloadAnswer KestroDownloadApi::CheckStoryVoiceDownload(std::int32_t storyId) {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<Case::CheckStoryVoiceDownloadUseCase>(AssetBundleRepository::Instance());
        },
        Case::CheckStoryVoiceDownloadProtocol::Create(storyId), &ConvertToDownloadData);
}

// Carries both the story id and the callback; the id should be the one given to the matching
// check, as nothing here remembers it.
Platform::Task<IDownloadApi::ResponseSimple> KestroDownloadApi::DownloadStoryVoice(
    std::int32_t storyId, Progress::DownloadProgress progress) {
    return FacadeFrame::RunSimple(
        [] { return std::make_unique<Case::DownloadStoryVoiceUseCase>(AssetBundleRepository::Instance()); },
        Case::DownloadStoryVoiceProtocol::Create(storyId, progress.ApplyProgress()));
}

// Covers voices without naming a story, so unlike the story check it needs no id.
IDownloadApi::DownloadAnswer KestroDownloadApi::CheckVoiceDownload() {
    return FacadeFrame::Run(
        [] { return std::make_unique<Case::CheckVoiceDownloadUseCase>(AssetBundleRepository::Instance()); },
        Domain::System::Protocol::Void(), &ConvertToDownloadData);
}

Platform::Task<IDownloadApi::ResponseSimple> KestroDownloadApi::DownloadVoice(
    Progress::DownloadProgress progress) {
    return FacadeFrame::RunSimple(
        [] { return std::make_unique<Case::DownloadVoiceUseCase>(AssetBundleRepository::Instance()); },
        Case::DownloadProgressSimpleProtocol::Create(progress.ApplyProgress()));
}

// Music needs a second repository besides the packages, which the story and voice checks do
// without.
IDownloadApi::DownloadAnswer KestroDownloadApi::CheckMusicDownload(std::int32_t musicId) {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<Case::CheckMusicDownloadUseCase>(AssetBundleRepository::Instance(),
                                                                     MusicRepository::Instance());
        },
        Case::CheckMusicDownloadProtocol::Create(musicId), &ConvertToDownloadData);
}

// Takes the same two repositories as the music check, with the progress callback added to the
// protocol.
Platform::Task<IDownloadApi::ResponseSimple> KestroDownloadApi::DownloadMusic(
    std::int32_t musicId, Progress::DownloadProgress progress) {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<Case::DownloadMusicUseCase>(AssetBundleRepository::Instance(),
                                                                MusicRepository::Instance());
        },
        Case::DownloadMusicProtocol::Create(musicId, progress.ApplyProgress()));
}

}  // namespace VRDA::Infrastructure::Api
