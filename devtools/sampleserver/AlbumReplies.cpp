// The album: the musics, stills, cards and voices the player has opened, each new until it is
// looked at. What is open follows what the player did: an episode read opens its musics and
// stills, a card once owned stays in the album, a voice opens with the master or a reward.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/db/master/Music.h"
#include "infrastructure/db/master/Still.h"
#include "infrastructure/db/master/Voice.h"
#include "infrastructure/net/endpoint/Album.h"
#include "infrastructure/protocol/Album/AlbumFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;

// True only for a story that is both unlocked and finished; one that is open but still unread does
// not count.
bool StoryRead(Call& call, std::int32_t storyId) {
    const auto story = call.store.FindUnlock(call.Signed().userId, UnlockKind::Story, storyId);
    return story && story->finishedAt;
}

// Opens what has become open since the last read.
void OpenDue(Call& call, UnlockKind kind) {
    const std::string& userId = call.Signed().userId;
    auto& db = *call.world.Master();
    switch (kind) {
        case UnlockKind::Music:
            // Runs over the whole table on each read, so Open is also called for entries opened
            // earlier. The dates shown stay stable only as long as Open leaves an existing entry
            // as it is.
            for (const auto& music : Master::Music::Map().ReadAll(db)) {
                // A music without the flag is open from the start, and its story is then not
                // looked up at all.
                if (music.RequiredActivate == 0 || StoryRead(call, music.RequireStoryId)) {
                    call.store.Open(userId, kind, music.MusicId, call.now);
                }
            }
            return;
        case UnlockKind::Still:
            for (const auto& still : Master::Still::Map().ReadAll(db)) {
                // Stills have no separate flag in this test: a story id of 0 itself means that no
                // story is needed.
                if (still.RequireStoryId == 0 || StoryRead(call, still.RequireStoryId)) {
                    call.store.Open(userId, kind, still.StillId, call.now);
                }
            }
            return;
        case UnlockKind::AlbumCard:
            for (const OwnedCard& card : call.store.Cards(userId)) {
                // Dated by when the card was obtained, not by this read. Several copies share one
                // card id and so one album entry.
                call.store.Open(userId, kind, card.cardId, card.obtainedAt);
            }
            return;
        case UnlockKind::Voice:
            for (const auto& voice : Master::Voice::Map().ReadAll(db)) {
                // A voice with a RequiredActivate other than 0 is passed over, as no rule in this
                // function opens it.
                if (voice.IsAlbumDisplay != 0 && voice.RequiredActivate == 0) {
                    call.store.Open(userId, kind, voice.VoiceId, call.now);
                }
            }
            return;
        // Other kinds, such as Story, have nothing to open here.
        default:
            return;
    }
}

// The member pointer tells which field takes the entry's id, so one template fills rows that call
// it MusicId, StillId, VoiceId or CardId. The row type must also have CreateAt and FinishAt.
template <class Activate>
std::vector<Activate> Activates(Call& call, UnlockKind kind, std::int32_t Activate::*id) {
    // Has to come before the list is read: a music whose story was just finished then appears in
    // this same reply.
    OpenDue(call, kind);
    std::vector<Activate> activates;
    for (const Unlock& unlock : call.store.Unlocks(call.Signed().userId, kind)) {
        Activate activate;
        activate.*id = unlock.id;
        activate.CreateAt = ServerClock::WallTime(unlock.openedAt);
        // An entry nobody has looked at yet keeps FinishAt unset.
        if (unlock.finishedAt) {
            activate.FinishAt = ServerClock::WallTime(*unlock.finishedAt);
        }
        activates.push_back(std::move(activate));
    }
    return activates;
}

// Looks at an opened entry; one the player has not opened is refused.
void Look(Call& call, UnlockKind kind, std::int32_t id) {
    // Without this, an entry that became open after the last list would be refused although the
    // player has earned it.
    OpenDue(call, kind);
    if (!call.store.FindUnlock(call.Signed().userId, kind, id)) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the album has no open entry " + std::to_string(id));
    }
    // Reached only for an open entry. Looking a second time passes the same check and calls Finish
    // again with the later time.
    call.store.Finish(call.Signed().userId, kind, id, call.now);
}

Reply MusicList(Call& call) {
    Protocol::Album::AlbumMusicListGetResponse reply;
    using Activate = decltype(reply.Activates)::value_type::value_type;
    // Activate is the element type of the reply's optional list, so the rows built always fit this
    // reply.
    reply.Activates = Activates<Activate>(call, UnlockKind::Music, &Activate::MusicId);
    return Reply::Json(reply);
}

Reply StillList(Call& call) {
    Protocol::Album::AlbumStillListGetResponse reply;
    using Activate = decltype(reply.Activates)::value_type::value_type;
    reply.Activates = Activates<Activate>(call, UnlockKind::Still, &Activate::StillId);
    return Reply::Json(reply);
}

Reply VoiceList(Call& call) {
    Protocol::Album::AlbumVoiceListGetResponse reply;
    using Activate = decltype(reply.Activates)::value_type::value_type;
    reply.Activates = Activates<Activate>(call, UnlockKind::Voice, &Activate::VoiceId);
    return Reply::Json(reply);
}

Reply CardList(Call& call) {
    Protocol::Album::AlbumCardListGetResponse reply;
    // The row type is named outright here, and the list goes into AlbumCards instead of Activates.
    reply.AlbumCards = Activates<Protocol::Row::EAlbumCardRow>(call, UnlockKind::AlbumCard,
                                                               &Protocol::Row::EAlbumCardRow::CardId);
    const auto cards = call.store.Cards(call.Signed().userId);
    // Dereferencing is fine because the list was assigned just above, even if it is empty.
    for (auto& row : *reply.AlbumCards) {
        // One awakened copy is enough: with two copies at stages 0 and 2 the flag is 1. It is
        // worked out from the copies held now, not stored with the album entry.
        row.IsAwaked = std::any_of(cards.begin(), cards.end(),
                                   [&](const OwnedCard& card) {
                                       return card.cardId == row.CardId && card.awakening > 0;
                                   })
                           ? 1
                           : 0;
    }
    return Reply::Json(reply);
}

// Both record types are deduced from the two member pointers, so callers name only the fields. The
// reply echoes the requested id.
template <class Request, class Response>
Reply Finish(Call& call, UnlockKind kind, std::int32_t Request::*requestId, std::int32_t Response::*replyId) {
    const auto request = call.Read<Request>();
    // Throws for an entry that is not open, so no reply is built in that case.
    Look(call, kind, request.*requestId);
    Response reply;
    reply.*replyId = request.*requestId;
    return Reply::Json(reply);
}

}  // namespace

void AddAlbumReplies(GameApi& api) {
    namespace Album = Protocol::Album;
    api.Get(EndPoint::Album::MusicList, MusicList);
    api.Get(EndPoint::Album::StillList, StillList);
    api.Get(EndPoint::Album::CardList, CardList);
    api.Get(EndPoint::Album::VoiceList, VoiceList);
    // The lambda fixes the kind and the fields, leaving a handler that takes only the call, like
    // the list handlers above.
    api.Post(EndPoint::Album::MusicFinish, [](Call& call) {
        return Finish(call, UnlockKind::Music, &Album::AlbumMusicFinishPostRequest::MusicId,
                      &Album::AlbumMusicFinishPostResponse::MusicId);
    });
    api.Post(EndPoint::Album::StillFinish, [](Call& call) {
        return Finish(call, UnlockKind::Still, &Album::AlbumStillFinishPostRequest::StillId,
                      &Album::AlbumStillFinishPostResponse::StillId);
    });
    api.Post(EndPoint::Album::CardFinish, [](Call& call) {
        return Finish(call, UnlockKind::AlbumCard, &Album::AlbumCardFinishPostRequest::CardId,
                      &Album::AlbumCardFinishPostResponse::CardId);
    });
    api.Post(EndPoint::Album::VoiceFinish, [](Call& call) {
        return Finish(call, UnlockKind::Voice, &Album::AlbumVoiceFinishPostRequest::VoiceId,
                      &Album::AlbumVoiceFinishPostResponse::VoiceId);
    });
}

}  // namespace VRDA::DevTools::SampleServer
