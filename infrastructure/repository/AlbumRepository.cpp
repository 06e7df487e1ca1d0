/*
 * Answers the card and voice albums from a cache, fills that cache by joining the server's reply
 * with the local master tables, and marks single entries as seen. A fetch goes either to the cache
 * or to a refresh, which downloads, builds the list, stores it and returns what the cache answers.
 * A finish looks the entry up in the cache, posts to the server and only then updates the cached
 * entry. Failures travel as result values, and a failed step ends the method before the next one.
 */
#include "infrastructure/repository/AlbumRepository.h"

#include <optional>
#include <unordered_set>
#include <utility>

#include "domain/album/AlbumCardFactory.h"
#include "domain/mycard/Awakening.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/VoiceeEx.h"
#include "infrastructure/db/master/CardExt.h"
#include "infrastructure/db/master/Fighter.h"
#include "infrastructure/db/master/VoiceExt.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Album.h"
#include "infrastructure/protocol/Album/AlbumFormatters.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/PlayLog.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/AlbumCache.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace Album = Domain::Album;
namespace Messages = Networking::API::Protocol::Album;
namespace EndPoint = Networking::API::EndPoint;
using Domain::System::IResult;
using Domain::System::Result;
using Impl = AlbumRepository::AlbumRepositoryImpl;

constexpr std::int32_t ALBUM_DISPLAY = 1;
constexpr std::int32_t AWAKED = 1;
// Compared with RequiredActivate: a voice with 0 there counts as owned even when the reply holds
// no activation for it.
constexpr std::int32_t NO_ACTIVATION_NEEDED = 0;

template <class T>
const std::vector<T>& OrEmpty(const std::optional<std::vector<T>>& list) {
    // One empty vector per T with static lifetime, so the returned reference stays valid when the
    // list is absent. When it is present, the reference points into the caller's optional and
    // lives only as long as that.
    static const std::vector<T> empty;
    return list ? *list : empty;
}

// Every master card in master order, once for each of its reply rows (in reply order) or once
// without a row; a card whose fighter has no row is left out.
std::vector<Impl::AlbumCard> AlbumCards(const Messages::AlbumCardListGetResponse& reply,
                                        const DB::DatabaseHandle& connection) {
    const auto fighters = DB::Master::Fighter::Map().ReadAll(DB::Component::RequireDatabase(connection));
    std::vector<Impl::AlbumCard> cards;
    for (const auto& card : *DB::Component::CardExt::FetchCards(connection)) {
        std::vector<const Networking::API::Protocol::Row::EAlbumCardRow*> rows;
        for (const auto& row : OrEmpty(reply.AlbumCards)) {
            if (row.CardId == card->CardId) {
                rows.push_back(&row);
            }
        }
        // A null entry stands for a card the reply doesn't mention, so the loop below still runs
        // once for it. Two rows for a card give two album entries; no row gives one entry with all
        // three flags false.
        if (rows.empty()) {
            rows.push_back(nullptr);
        }
        for (const auto& fighter : fighters) {
            if (fighter.FighterId != card->FighterId) {
                continue;
            }
            for (const auto* row : rows) {
                // The card is converted at the third awakening whatever the player has reached;
                // the player's own state travels only in the last flag passed to Create.
                const auto shown = DB::Master::CardExt::Convert(
                    *card, static_cast<std::int32_t>(Domain::MyCard::Awakening::Third), true);
                // The flags are new, owned and awakened, and the null check guards each read of
                // the row. A row without FinishAt and with IsAwaked 0 gives true, true, false;
                // once FinishAt is set, the first turns false.
                cards.push_back(Album::AlbumCardFactory::Create(
                    *shown, Domain::Fighter::Name(fighter.FullName), row != nullptr && !row->FinishAt,
                    row != nullptr, row != nullptr && row->IsAwaked == AWAKED));
            }
        }
    }
    return cards;
}

// Every album voice in master order, once for each of its activations (in reply order) or once
// without one. A voice id that lines of two categories share is shown once, by its first album row.
std::vector<Impl::AlbumVoice> AlbumVoices(const Messages::AlbumVoiceListGetResponse& reply,
                                          const DB::DatabaseHandle& connection) {
    std::vector<Impl::AlbumVoice> voices;
    std::unordered_set<std::int32_t> shown;
    for (const auto& voice : *DB::Component::VoiceeEx::FetchVoices(connection)) {
        // The display test comes first so that a hidden row doesn't claim its id: if voice 7 has a
        // hidden row and then a displayed one, the second is still shown. insert reports false for
        // an id already taken, which drops the duplicate.
        if (voice->IsAlbumDisplay != ALBUM_DISPLAY || !shown.insert(voice->VoiceId).second) {
            continue;
        }
        std::vector<const Messages::AlbumVoiceListGetResponse::ActivateGetResponse*> activations;
        for (const auto& activation : OrEmpty(reply.Activates)) {
            if (activation.VoiceId == voice->VoiceId) {
                activations.push_back(&activation);
            }
        }
        if (activations.empty()) {
            activations.push_back(nullptr);
        }
        const auto domainVoice = DB::Master::VoiceExt::Convert(*voice);
        for (const auto* activation : activations) {
            const bool isPossession =
                activation != nullptr || voice->RequiredActivate == NO_ACTIVATION_NEEDED;
            // With an activation, the missing FinishAt decides. Without one, a voice that needs no
            // activation is both owned and new, as there is no finish to read, while a voice with
            // RequiredActivate 1 is neither.
            const bool isNew = activation != nullptr ? !activation->FinishAt : isPossession;
            voices.push_back(Album::AlbumVoiceFactory::Create(
                *domainVoice, Album::AlbumCaption(voice->AlbumText), isNew, isPossession));
        }
    }
    return voices;
}

}  // namespace

Domain::Album::IRepository& AlbumRepository::Instance() {
    static LazyInstance<Album::IRepository> instance("AlbumRepository", [] {
        return std::make_shared<AlbumRepositoryImpl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                                     Cache::AlbumCache::Instance());
    });
    return instance.Get();
}

Platform::Task<IResult<Album::FetchAllAlbumCardsResult>> Impl::FetchAllAlbumCards(bool isClearCache) {
    Album::FetchAllAlbumCardsResult result;
    // A forced refresh skips the cache check but doesn't empty the cache first; the old list stays
    // until the new one is stored.
    if (isClearCache || !m_cache.IsStoredAlbumCard()) {
        auto refreshed = RefreshAlbumCard();
        const auto cards = co_await refreshed;
        if (const auto* failure = cards.AsFailure()) {
            co_return Result::Failure<Album::FetchAllAlbumCardsResult>(*failure);
        }
        result.SetAlbumCards(cards.AsSuccess()->Result());
        co_return Result::Success(std::move(result));
    }
    auto fetched = m_cache.FetchAllAlbumCards();
    const auto stored = co_await fetched;
    if (const auto* failure = stored.AsFailure()) {
        co_return Result::Failure<Album::FetchAllAlbumCardsResult>(*failure);
    }
    // The cache wraps its list in a result object of its own, hence the extra AlbumCards() that
    // the refresh path above doesn't need.
    result.SetAlbumCards(stored.AsSuccess()->Result().AlbumCards());
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Album::FetchAllAlbumVoicesResult>> Impl::FetchAllAlbumVoices(bool isClearCache) {
    Album::FetchAllAlbumVoicesResult result;
    if (isClearCache || !m_cache.IsStoredAlbumVoice()) {
        auto refreshed = RefreshAlbumVoice();
        const auto voices = co_await refreshed;
        if (const auto* failure = voices.AsFailure()) {
            co_return Result::Failure<Album::FetchAllAlbumVoicesResult>(*failure);
        }
        result.SetAlbumVoices(voices.AsSuccess()->Result());
        co_return Result::Success(std::move(result));
    }
    auto fetched = m_cache.FetchAllAlbumVoices();
    const auto stored = co_await fetched;
    if (const auto* failure = stored.AsFailure()) {
        co_return Result::Failure<Album::FetchAllAlbumVoicesResult>(*failure);
    }
    result.SetAlbumVoices(stored.AsSuccess()->Result().AlbumVoices());
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<std::vector<Impl::AlbumCard>>> Impl::RefreshAlbumCard() {
    // AlbumCards is handed over as the builder that turns the reply and a master database handle
    // into the list, so a failure in this call means nothing has been stored yet.
    auto sent = ServerCall::GetWithMaster<Messages::AlbumCardListGetResponse>(
        m_httpClient, EndPoint::Album::CardList, AlbumCards);
    const auto built = co_await sent;
    if (const auto* failure = built.AsFailure()) {
        co_return Result::Failure<std::vector<AlbumCard>>(*failure);
    }
    auto stored = m_cache.StoreAlbumCards(built.AsSuccess()->Result());
    const auto store = co_await stored;
    if (const auto* failure = store.AsFailure()) {
        co_return Result::Failure<std::vector<AlbumCard>>(*failure);
    }
    // Returns the list as the cache answered it, not the one just built. A failed store therefore
    // fails the whole refresh, even though the download worked.
    co_return Result::Success(store.AsSuccess()->Result().AlbumCards());
}

Platform::Task<IResult<std::vector<Impl::AlbumVoice>>> Impl::RefreshAlbumVoice() {
    auto sent = ServerCall::GetWithMaster<Messages::AlbumVoiceListGetResponse>(
        m_httpClient, EndPoint::Album::VoiceList, AlbumVoices);
    const auto built = co_await sent;
    if (const auto* failure = built.AsFailure()) {
        co_return Result::Failure<std::vector<AlbumVoice>>(*failure);
    }
    auto stored = m_cache.StoreAlbumVoices(built.AsSuccess()->Result());
    const auto store = co_await stored;
    if (const auto* failure = store.AsFailure()) {
        co_return Result::Failure<std::vector<AlbumVoice>>(*failure);
    }
    co_return Result::Success(store.AsSuccess()->Result().AlbumVoices());
}

Platform::Task<IResult<Impl::AlbumCard>> Impl::FinishAlbumCard(Domain::Card::CardId cardId) {
    auto found = m_cache.FindAlbumCardById(cardId);
    const auto card = co_await found;
    // The failure test must come first, since a failed lookup has no card to ask. A card that is
    // no longer new is returned as found, so finishing it again sends nothing.
    if (card.IsFailure() || !card.AsSuccess()->Result()->IsNew()) {
        co_return card;
    }
    auto sent = ServerCall::Post<Messages::AlbumCardFinishPostResponse>(
        m_httpClient, EndPoint::Album::CardFinish, Messages::AlbumCardFinishPostRequest{cardId.Value()});
    const auto reply = co_await sent;
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<AlbumCard>(*failure);
    }
    // The finished copy is made only after the server has accepted the post. If the post fails,
    // the cached card is still new and a later call can send it again.
    const auto finished = card.AsSuccess()->Result()->Finish();
    if (finished.IsFailure()) {
        co_return finished;
    }
    auto updated = m_cache.UpdateAlbumCard(finished.AsSuccess()->Result());
    const auto update = co_await updated;
    co_return update;
}

Platform::Task<IResult<Impl::AlbumVoice>> Impl::FinishVoice(Domain::Voice::VoiceId voiceId) {
    auto found = m_cache.FindAlbumVoiceById(voiceId);
    const auto voice = co_await found;
    if (voice.IsFailure()) {
        co_return voice;
    }
    // Sits after the lookup check and before the new check: an unknown voice logs nothing, while a
    // replay of a voice already heard is still logged. Moving it below the next test would lose
    // the replays.
    PlayLog::Send(m_httpClient, Networking::API::Protocol::Log::LogCategory::AlbumVoicePlay, voiceId.Value());
    if (!voice.AsSuccess()->Result()->IsNew()) {
        co_return voice;
    }
    auto sent = ServerCall::Post<Messages::AlbumVoiceFinishPostResponse>(
        m_httpClient, EndPoint::Album::VoiceFinish, Messages::AlbumVoiceFinishPostRequest{voiceId.Value()});
    const auto reply = co_await sent;
    // Only success or failure is taken from the reply; the new state comes from Finish on the
    // cached voice.
    if (const auto* failure = reply.AsFailure()) {
        co_return Result::Failure<AlbumVoice>(*failure);
    }
    const auto finished = voice.AsSuccess()->Result()->Finish();
    if (finished.IsFailure()) {
        co_return finished;
    }
    // Writes the finished voice back, so the next lookup finds it no longer new and stops after
    // the play log.
    auto updated = m_cache.UpdateAlbumVoice(finished.AsSuccess()->Result());
    const auto update = co_await updated;
    co_return update;
}

}  // namespace VRDA::Infrastructure::Repository
