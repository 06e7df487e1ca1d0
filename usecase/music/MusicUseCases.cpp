/*
 * Fetches the track list for the music room by wrapping the repository's answer in the use case's
 * output, and instantiates the UseCase base for both music use cases.
 */
#include "usecase/music/MusicUseCases.h"

namespace VRDA::UseCase::Music {

Platform::Task<GetMusicListUseCase::Answer> GetMusicListUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid> /*input*/) {
    // No coroutine here: the repository call is made directly and its task handed to MapAsync. The
    // lambda captures nothing, so it does not depend on this object still existing when it runs.
    return Domain::System::ResultExt::MapAsync(m_repository.FetchMusicData(true),
                                               [](const Domain::Music::FetchMusicDataResult& result) {
                                                   GetMusicListUseCaseOutput output;
                                                   output.SetMusics(result.Musics());
                                                   return output;
                                               });
}

}  // namespace VRDA::UseCase::Music

// The header's extern declarations stop other files from instantiating these bases implicitly, so
// removing a definition here would leave its users with unresolved symbols at link time.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Music::GetMusicListUseCase::InstanceResult,
                                        ::VRDA::UseCase::Music::GetMusicListUseCase::InstanceProtocol>;

// ListenedMusicUseCase has its whole body in the header, but its base is still instantiated here.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Music::ListenedMusicUseCase::InstanceResult,
                                        ::VRDA::UseCase::Music::ListenedMusicUseCase::InstanceProtocol>;
