/*
 * Answers the two music calls by handing FacadeFrame::RunWithResources a use-case factory, an
 * input protocol and a converter that takes the use case's output with the resource database. Both
 * converters load the image and sound tables into a Tables value and pass it to Track, which joins
 * one domain track to its rows by resource code. No state is kept here between calls, so each
 * conversion reads the tables again.
 */
#include "infrastructure/api/MusicApi.h"

#include <memory>
#include <string>
#include <vector>

#include "domain/music/IMusic.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/db/resource/AlbumMusic.h"
#include "infrastructure/db/resource/MusicImage.h"
#include "infrastructure/repository/MusicRepository.h"
#include "platform/core/Exceptions.h"
#include "usecase/music/MusicUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

using Data::Music::MusicData;
using Repository::MusicRepository;
using UseCase::Music::GetMusicListUseCase;
using UseCase::Music::ListenedMusicUseCase;

// Both tables are loaded once per conversion, so a list of many tracks is matched in memory rather
// than with a query for each track.
struct Tables {
    std::vector<DB::Resource::MusicImage> images;
    std::vector<DB::Resource::AlbumMusic> sounds;

    explicit Tables(Platform::Sqlite::Database& resource)
        : images(ResourceRows::All<DB::Resource::MusicImage>(resource)),
          sounds(ResourceRows::All<DB::Resource::AlbumMusic>(resource)) {}
};

// The switch has no default: a number cast to the enum that matches none of the three cases drops
// out of it and reaches the throw.
MusicData::LockState ConvertLockState(Domain::Music::LockState state) {
    switch (state) {
        case Domain::Music::LockState::Locked:
            return MusicData::LockState::Locked;
        case Domain::Music::LockState::NewUnlocked:
            return MusicData::LockState::NewUnlocked;
        case Domain::Music::LockState::Unlocked:
            return MusicData::LockState::Unlocked;
    }
    throw Platform::InvalidOperationException("a track lock state of no known value: " +
                                              std::to_string(static_cast<std::int32_t>(state)));
}

Data::Shared<MusicData> Track(const std::shared_ptr<const Domain::Music::IMusic>& held,
                              const Tables& tables) {
    // This must come before the dereference below, since the use case hands over a shared pointer
    // that may be null.
    if (!held) {
        throw Platform::InvalidOperationException("the use case answered no track");
    }
    const Domain::Music::IMusic& music = *held;
    const std::string& code = music.ResourceCode().Value();
    // The generic lambda serves both tables because each row type has a ResourceCode; it borrows
    // the code from the held track.
    const auto matches = [&](const auto& row) { return row.ResourceCode == code; };
    const auto& image = ResourceRows::First(tables.images, "MusicImage", "resource_code " + code, matches);
    const auto& sound = ResourceRows::First(tables.sounds, "AlbumMusic", "resource_code " + code, matches);
    return std::make_shared<const MusicData>(
        music.Id().Value(), music.Name().Value(), music.Info().Value(), ConvertLockState(music.State()),
        music.ConditionMessage().Value(), music.PlayTime().Value(), image.Thumbnail, sound.Music);
}

// Tracks keep the order of the output. An exception from one track abandons the whole list, so no
// partial list is returned.
Data::List<MusicData> ConvertToList(const UseCase::Music::GetMusicListUseCaseOutput& output,
                                    Platform::Sqlite::Database& resource) {
    const Tables tables(resource);
    Data::List<MusicData> list;
    list.reserve(output.Musics().size());
    for (const auto& music : output.Musics()) {
        list.push_back(Track(music, tables));
    }
    return list;
}

Data::Shared<MusicData> ConvertToTrack(const std::shared_ptr<const Domain::Music::IMusic>& music,
                                       Platform::Sqlite::Database& resource) {
    // The temporary Tables lives until Track has returned, so the rows stay readable while the
    // track is built.
    return Track(music, Tables(resource));
}

}  // namespace

Platform::Task<IMusicApi::Response<Data::List<MusicData>>> MusicApi::GetMusicList() {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<GetMusicListUseCase>(MusicRepository::Instance()); },
        Domain::System::Protocol::Void(), &ConvertToList);
}

Platform::Task<IMusicApi::Response<Data::Shared<MusicData>>> MusicApi::ListenedMusic(std::int32_t musicID) {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<ListenedMusicUseCase>(MusicRepository::Instance()); },
        *ListenedMusicUseCase::ListenedMusicProtocol::Create(musicID), &ConvertToTrack);
}

}  // namespace VRDA::Infrastructure::Api
