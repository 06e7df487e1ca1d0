/*
 * Declares the two operations of the music room: reading the track list and reporting that a track
 * was played. The list comes back in its own output class, while the report answers directly with
 * the track the repository returns. Both borrow the music repository by reference, so it must
 * outlive them. Their ExecuteImpl is protected and is reached through the UseCase base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/music/IMusic.h"
#include "domain/music/IRepository.h"
#include "domain/music/MusicId.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

// The music room.
namespace VRDA::UseCase::Music {

class GetMusicListUseCaseOutput {
public:
    // In Seq order.
    const std::vector<std::shared_ptr<const Domain::Music::IMusic>>& Musics() const noexcept {
        return m_musics;
    }
    // Replaces the whole list and does no sorting, so the order promised by Musics() has to hold
    // already in the vector passed in.
    void SetMusics(std::vector<std::shared_ptr<const Domain::Music::IMusic>> musics) {
        m_musics = std::move(musics);
    }

private:
    std::vector<std::shared_ptr<const Domain::Music::IMusic>> m_musics;
};

// The tracks, always read from the server again.
class GetMusicListUseCase final
    : public UseCase<GetMusicListUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit GetMusicListUseCase(Domain::Music::IRepository& repository) : m_repository(repository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid> input) override;

private:
    Domain::Music::IRepository& m_repository;
};

// Records that a track was played; a newly unlocked track comes back unlocked.
class ListenedMusicUseCase final
    : public UseCase<std::shared_ptr<const Domain::Music::IMusic>, Domain::Music::MusicId> {
public:
    // Turns a raw track number into the input protocol of this use case. It is nested so that its
    // name stays tied to the use case it feeds, and it keeps no state of its own.
    class ListenedMusicProtocol {
    public:
        ListenedMusicProtocol() = delete;
        static std::shared_ptr<const Domain::System::IProtocol<Domain::Music::MusicId>> Create(
            std::int32_t musicId) {
            return MakeValueProtocol<Domain::Music::MusicId>(musicId);
        }
    };

    explicit ListenedMusicUseCase(Domain::Music::IRepository& repository) : m_repository(repository) {}

protected:
    // The repository's task already has the type of the answer, so it is returned as it is, with
    // no mapping step and no output class.
    Platform::Task<Answer> ExecuteImpl(Domain::Music::MusicId musicId) override {
        return m_repository.ListenedNotification(musicId);
    }

private:
    Domain::Music::IRepository& m_repository;
};

}  // namespace VRDA::UseCase::Music

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Music::GetMusicListUseCase::InstanceResult,
                                               ::VRDA::UseCase::Music::GetMusicListUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Music::ListenedMusicUseCase::InstanceResult,
    ::VRDA::UseCase::Music::ListenedMusicUseCase::InstanceProtocol>;
