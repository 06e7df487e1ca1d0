/*
 * Reads the album lists for their screens and works out which of them hold something new. The
 * three list reads ask a repository without forcing a refresh and put what it answers into an
 * output object. The menu read awaits three refreshing reads in turn and reduces each list to one
 * flag. A failed read becomes the answer of the use case, while an absent entry met by the menu
 * read throws, which the UseCase base answers as the unexpected failure.
 */
#include "usecase/album/AlbumUseCases.h"

#include <algorithm>

#include "domain/system/Result.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Album {

using Domain::System::Result;
using Domain::System::ResultExt::MapAsync;

namespace {

// True when some entry of the list is new.
template <class List>
bool AnyNew(const List& list) {
    // An empty list gives false. The search stops at the first new entry, so an absent one throws
    // only when it is reached: old, new, absent gives true, but old, absent, new throws.
    return std::any_of(list.begin(), list.end(), [](const auto& entry) { return Required(entry)->IsNew(); });
}

}  // namespace

Platform::Task<FetchAlbumCardUseCase::Answer> FetchAlbumCardUseCase::ExecuteImpl(VoidInput /*input*/) {
    // With false the cached list will do. The entries are shared pointers, so filling the output
    // copies no card.
    return MapAsync(m_repository.FetchAllAlbumCards(false),
                    [](const Domain::Album::FetchAllAlbumCardsResult& result) {
                        FetchAlbumCardUseCaseOutput output;
                        output.SetAlbumCards(result.AlbumCards());
                        return output;
                    });
}

Platform::Task<FetchAlbumVoiceUseCase::Answer> FetchAlbumVoiceUseCase::ExecuteImpl(VoidInput /*input*/) {
    return MapAsync(m_repository.FetchAllAlbumVoices(false),
                    [](const Domain::Album::FetchAllAlbumVoicesResult& result) {
                        FetchAlbumVoiceUseCaseOutput output;
                        output.SetAlbumVoices(result.AlbumVoices());
                        return output;
                    });
}

Platform::Task<FetchStillUseCase::Answer> FetchStillUseCase::ExecuteImpl(VoidInput /*input*/) {
    // Stills have their own repository, so refreshing the album one does not touch this list.
    return MapAsync(m_repository.FetchAll(false), [](const Domain::Still::FetchAllResult& result) {
        FetchStillUseCaseOutput output;
        output.SetStills(result.Stills());
        return output;
    });
}

Platform::Task<GetAlbumInfoUseCase::Answer> GetAlbumInfoUseCase::ExecuteImpl(VoidInput /*input*/) {
    // One after another, each refreshing its cache for the list screens opened next.
    auto stillsRead = m_stillRepository.FetchAll(true);
    const auto stills = co_await stillsRead;
    if (const auto* failure = stills.AsFailure()) {
        co_return Result::Failure<GetAlbumInfoUseCaseOutput>(*failure);
    }
    auto cardsRead = m_albumRepository.FetchAllAlbumCards(true);
    const auto cards = co_await cardsRead;
    // Stopping here leaves the steps uneven: when the cards fail, the stills have already been
    // read again but the voices have not. Calling once more repeats all three reads.
    if (const auto* failure = cards.AsFailure()) {
        co_return Result::Failure<GetAlbumInfoUseCaseOutput>(*failure);
    }
    auto voicesRead = m_albumRepository.FetchAllAlbumVoices(true);
    const auto voices = co_await voicesRead;
    if (const auto* failure = voices.AsFailure()) {
        co_return Result::Failure<GetAlbumInfoUseCaseOutput>(*failure);
    }
    GetAlbumInfoUseCaseOutput output;
    // AsSuccess is dereferenced unchecked because each failure has returned above. A further read
    // needs its own early return before this point.
    output.SetIsNewStill(AnyNew(stills.AsSuccess()->Result().Stills()));
    output.SetIsNewCard(AnyNew(cards.AsSuccess()->Result().AlbumCards()));
    output.SetIsNewVoice(AnyNew(voices.AsSuccess()->Result().AlbumVoices()));
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Album

// These match the extern templates of the header, one definition for each pair of result and
// input. The pairs here all differ, as a program may define an explicit instantiation only once.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Album::FetchAlbumCardUseCase::InstanceResult,
                                        ::VRDA::UseCase::Album::FetchAlbumCardUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Album::FetchAlbumVoiceUseCase::InstanceResult,
                                        ::VRDA::UseCase::Album::FetchAlbumVoiceUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Album::FetchStillUseCase::InstanceResult,
                                        ::VRDA::UseCase::Album::FetchStillUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Album::GetAlbumInfoUseCase::InstanceResult,
                                        ::VRDA::UseCase::Album::GetAlbumInfoUseCase::InstanceProtocol>;

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Album::FinishAlbumCardUseCase::InstanceResult,
                                        ::VRDA::UseCase::Album::FinishAlbumCardUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Album::FinishAlbumVoiceUseCase::InstanceResult,
                                        ::VRDA::UseCase::Album::FinishAlbumVoiceUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Album::FinishStillUseCase::InstanceResult,
                                        ::VRDA::UseCase::Album::FinishStillUseCase::InstanceProtocol>;
