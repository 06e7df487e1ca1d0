// The messenger: the fighters the player can write to (those the master gives replies), each
// conversation as sent, and a speech: the player's stamp and the fighter's replies the client drew
// from that fighter's lot for that stamp, each reply sent its seconds later.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/db/master/SnsFighterResponse.h"
#include "infrastructure/db/master/SnsFighterResponseLot.h"
#include "infrastructure/db/master/SnsStamp.h"
#include "infrastructure/net/endpoint/Sns.h"
#include "infrastructure/protocol/Sns/SnsFormatters.h"
#include "infrastructure/protocol/Sns/SpeakerType.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Sns;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;

constexpr std::int32_t PLAYER = static_cast<std::int32_t>(Protocol::SpeakerType::Player);
constexpr std::int32_t FIGHTER = static_cast<std::int32_t>(Protocol::SpeakerType::Fighter);
// Compared with the whole speech, the player's stamp included, so at most 15 replies pass.
constexpr std::size_t MAX_REPLIES = 16;
constexpr std::int32_t FIRST_ROOM = 100;
constexpr std::int32_t LAST_ROOM = 120;

// The fighters with replies in the master whose number the client's messenger takes.
std::set<std::int32_t> Rooms(const SampleWorld& world) {
    // A fighter has a lot for more than one stamp, so the set folds the repeats; it also puts the
    // numbers in ascending order for the index reply.
    std::set<std::int32_t> fighters;
    for (const auto& lot : Master::SnsFighterResponseLot::Map().ReadAll(*world.Master())) {
        if (lot.FighterId >= FIRST_ROOM && lot.FighterId <= LAST_ROOM) {
            fighters.insert(lot.FighterId);
        }
    }
    return fighters;
}

// The index, list and speak replies each declare a record type of their own with the same fields,
// so one template fills them all. The order of the entries is kept.
template <class Record>
std::vector<Record> Records(const std::vector<MessengerEntry>& entries) {
    std::vector<Record> records;
    for (const MessengerEntry& entry : entries) {
        Record record;
        record.SnsSpeakerType = entry.speakerType;
        record.SnsStampId = entry.stampId;
        record.SnsFighterResponseId = entry.responseId;
        record.CreateAt = ServerClock::WallTime(entry.sentAt);
        records.push_back(record);
    }
    return records;
}

Reply Index(Call& call) {
    const auto rooms = Rooms(call.world);
    std::vector<MessengerEntry> latest;
    // Only the last entry of each conversation goes into the histories. A fighter never written to
    // adds none there but still appears in FighterIds.
    for (const std::int32_t fighter : rooms) {
        const auto conversation = call.store.Conversation(call.Signed().userId, fighter);
        if (!conversation.empty()) {
            latest.push_back(conversation.back());
        }
    }
    Protocol::SnsIndexGetResponse reply;
    // The partner chosen on the fighter screen, 0 while there is none.
    reply.FavoriteFighterId = call.Signed().partnerFighterId;
    reply.FighterIds = std::vector<std::int32_t>(rooms.begin(), rooms.end());
    reply.SnsHistories = Records<Protocol::SnsIndexGetResponse::SnsHistoriesGetRequest>(latest);
    return Reply::Json(reply);
}

// Turns text into a fighter number and refuses what is no room. The whole text must be digits that
// fit: "101x" and an empty text are refused, as is a number Rooms does not hold.
std::int32_t Room(Call& call, std::string_view text) {
    std::int32_t fighter = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fighter);
    if (error != std::errc() || end != text.data() + text.size() || Rooms(call.world).count(fighter) == 0) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no messenger room " + std::string(text));
    }
    return fighter;
}

Reply List(Call& call) {
    Protocol::SnsListGetResponse reply;
    reply.FighterId = Room(call, call.pathTail);
    reply.SnsHistories = Records<Protocol::SnsListGetResponse::SnsHistoriesGetRequest>(
        call.store.Conversation(call.Signed().userId, reply.FighterId));
    return Reply::Json(reply);
}

// Refuses a speech the master cannot have made: a stamp that is not running, or a reply from
// another fighter's lot or for another stamp.
std::vector<MessengerEntry> Checked(Call& call, const Protocol::SnsSpeakPostRequest& request) {
    auto& db = *call.world.Master();
    // The number goes through text so that a speech passes the same room check as a list request.
    const std::int32_t fighter = Room(call, std::to_string(request.FighterId));
    // A missing list becomes an empty one, which the next check refuses before front() is called
    // on it.
    const auto entries = request.SnsHistories.value_or(decltype(request.SnsHistories)::value_type{});
    if (entries.empty() || entries.size() > MAX_REPLIES || entries.front().SnsSpeakerType != PLAYER) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "a speech is the player's stamp and its replies");
    }
    const std::int32_t stamp = entries.front().SnsStampId;
    const Platform::DateTime now = ServerClock::WallTime(call.now);
    const auto stamps = Master::SnsStamp::Map().ReadAll(db);
    if (std::none_of(stamps.begin(), stamps.end(), [&](const auto& row) {
            // Both ends of the period count as running.
            return row.SnsStampId == stamp && row.StartAt <= now && now <= row.EndAt;
        })) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no running stamp " + std::to_string(stamp));
    }
    // A response row names only its lot, not the fighter or the stamp. The lots of this pair are
    // therefore gathered first, and a reply is known when its row's lot is among them.
    std::set<std::int32_t> lots;
    for (const auto& lot : Master::SnsFighterResponseLot::Map().ReadAll(db)) {
        if (lot.FighterId == fighter && lot.SnsStampId == stamp) {
            lots.insert(lot.SnsFighterResponseLotId);
        }
    }
    const auto responses = Master::SnsFighterResponse::Map().ReadAll(db);
    // The stored entries are built anew from checked values and the server's time, not copied from
    // the request. The stamp's entry has response 0, and a reply's entry has stamp 0.
    std::vector<MessengerEntry> stored{{fighter, PLAYER, stamp, 0, call.now}};
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const bool known = std::any_of(responses.begin(), responses.end(), [&](const auto& row) {
            return row.SnsFighterResponseId == entry.SnsFighterResponseId &&
                   lots.count(row.SnsFighterResponseLotId) != 0;
        });
        // Entries after the first must all be the fighter's, so a second player stamp in one
        // speech is refused. The delay may be 0 to 3600 seconds.
        if (entry.SnsSpeakerType != FIGHTER || !known || entry.ResponseSeconds < 0 ||
            entry.ResponseSeconds > 3600) {
            throw Refusal(400, RefusalCodes::BAD_REQUEST, "a reply the fighter cannot give");
        }
        // Times are in milliseconds: a reply after 90 seconds is stamped call.now + 90000. Each
        // delay counts from the stamp, not from the reply before it.
        stored.push_back(
            {fighter, FIGHTER, 0, entry.SnsFighterResponseId, call.now + entry.ResponseSeconds * 1000LL});
    }
    return stored;
}

Reply Speak(Call& call) {
    const auto request = call.Read<Protocol::SnsSpeakPostRequest>();
    // Checked throws before anything is stored, so a refused speech leaves no part of itself in
    // the conversation.
    const auto entries = Checked(call, request);
    for (const MessengerEntry& entry : entries) {
        call.store.AddMessengerEntry(call.Signed().userId, entry);
    }
    Protocol::SnsSpeakPostResponse reply;
    reply.FighterId = request.FighterId;
    reply.SnsHistories = Records<Protocol::SnsSpeakPostResponse::SnsHistoriesGetRequest>(entries);
    return Reply::Json(reply);
}

}  // namespace

void AddMessengerReplies(GameApi& api) {
    api.Get(EndPoint::Sns::Index, Index);
    // The rest of the path reaches List as pathTail: "101" for "/sns/list/101".
    api.AddPrefix("GET", "/sns/list/", List);
    api.Post(EndPoint::Sns::Speak, Speak);
}

}  // namespace VRDA::DevTools::SampleServer
