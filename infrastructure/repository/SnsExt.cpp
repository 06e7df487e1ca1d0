/*
 * Turns messenger master data and server entries into domain histories, and builds the request for
 * sending a stamp. A send runs in two halves: CreateSpeech draws a reply pattern and keeps its
 * rows in the Speech, and ConvertAnswer later combines those rows with the times in the server's
 * reply. The same Speech must reach both halves, because the drawn pattern isn't worked out again.
 * No state is held here; each method reads the tables it needs through the connection it is given.
 */
#include "infrastructure/repository/SnsExt.h"

#include <algorithm>
#include <string>
#include <utility>

#include "domain/algorithm/ramdom/WeightListExt.h"
#include "domain/algorithm/ramdom/Weighted.h"
#include "domain/sns/MessageHistoryFactory.h"
#include "domain/sns/StampFactory.h"
#include "domain/sns/StampHistoryFactory.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/SnsFighterResponseLot.h"
#include "infrastructure/protocol/Sns/SnsResponseType.h"
#include "infrastructure/protocol/Sns/SpeakerType.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace Sns = Domain::Sns;
namespace Messages = Networking::API::Protocol::Sns;
using DB::Master::SnsFighterResponse;
using DB::Master::SnsStamp;

// The protocol's enum values as plain integers, since the entries and master rows compared with
// them hold their types as numbers.
constexpr std::int32_t PlayerSpeaker = static_cast<std::int32_t>(Messages::SpeakerType::Player);
constexpr std::int32_t FighterSpeaker = static_cast<std::int32_t>(Messages::SpeakerType::Fighter);
constexpr std::int32_t StampResponse = static_cast<std::int32_t>(Messages::SnsResponseType::Stamp);
constexpr std::int32_t MessageResponse = static_cast<std::int32_t>(Messages::SnsResponseType::Message);
constexpr std::int32_t ReadThroughResponse =
    static_cast<std::int32_t>(Messages::SnsResponseType::ReadThrough);

template <class Row>
std::vector<Row> ReadAll(const DB::DatabaseHandle& master) {
    return Row::Map().ReadAll(DB::Component::RequireDatabase(master));
}

// The result refers into the given vector, so the vector must outlive it; callers keep the table
// in a local for that reason.
const SnsStamp& StampOf(const std::vector<SnsStamp>& stamps, std::int32_t id) {
    const auto row =
        std::find_if(stamps.begin(), stamps.end(), [id](const SnsStamp& s) { return s.SnsStampId == id; });
    if (row == stamps.end()) {
        throw Platform::InvalidOperationException("no messenger stamp " + std::to_string(id));
    }
    return *row;
}

const SnsFighterResponse& ResponseOf(const std::vector<SnsFighterResponse>& responses, std::int32_t id) {
    const auto row = std::find_if(responses.begin(), responses.end(),
                                  [id](const SnsFighterResponse& r) { return r.SnsFighterResponseId == id; });
    if (row == responses.end()) {
        throw Platform::InvalidOperationException("no messenger fighter response " + std::to_string(id));
    }
    return *row;
}

std::shared_ptr<const Sns::IStamp> StampValue(const SnsStamp& row) {
    return Sns::StampFactory::Create(Sns::StampId(row.SnsStampId), Sns::ResourceCode(row.ResourceCode),
                                     Sns::StartAt(row.StartAt), Sns::EndAt(row.EndAt));
}

}  // namespace

// The count becomes the history's order number unchanged; numbering is up to the caller, from 0
// for a stored conversation and from 1 for a send.
std::shared_ptr<const Sns::IStampHistory> SnsExt::Convert(const SnsStamp& myStamp, Sns::Speaker speaker,
                                                          std::int32_t count, Platform::DateTime createAt) {
    return Sns::StampHistoryFactory::Create(Sns::Order(count), speaker, StampValue(myStamp), createAt);
}

Sns::FetchSnsStampDataResult SnsExt::FetchStamps(const DB::DatabaseHandle& master) {
    auto rows = ReadAll<SnsStamp>(master);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SnsStamp& a, const SnsStamp& b) { return a.SortNum < b.SortNum; });
    std::vector<std::shared_ptr<const Sns::IStamp>> stamps;
    for (const auto& row : rows) {
        stamps.push_back(StampValue(row));
    }
    Sns::FetchSnsStampDataResult result;
    result.SetStamps(std::move(stamps));
    return result;
}

std::vector<SnsExt::History> SnsExt::ConvertHistories(const DB::DatabaseHandle& master,
                                                      const std::vector<ListEntry>& entries) {
    // Both tables are read once before the loop, so the lookups per entry don't go back to the
    // database.
    const auto stamps = ReadAll<SnsStamp>(master);
    const auto responses = ReadAll<SnsFighterResponse>(master);
    std::vector<History> histories;
    std::int32_t number = 0;
    for (const auto& entry : entries) {
        // An entry of any speaker type but the player's is handled as the fighter's and needs a
        // valid response id.
        if (entry.SnsSpeakerType == PlayerSpeaker) {
            histories.push_back(
                Convert(StampOf(stamps, entry.SnsStampId), Sns::Speaker::Player, number++, entry.CreateAt));
            continue;
        }
        const SnsFighterResponse& response = ResponseOf(responses, entry.SnsFighterResponseId);
        // Skipped before a number is taken, which keeps the numbering free of gaps. ConvertAnswer
        // differs: there a read mark uses up its number.
        if (response.SnsResponseType == ReadThroughResponse) {
            continue;
        }
        if (response.SnsResponseType == MessageResponse) {
            histories.push_back(
                Sns::MessageHistoryFactory::Create(Sns::Order(number++), Sns::Speaker::Fighter,
                                                   Sns::Message(response.DisplayBodyText()), entry.CreateAt));
        } else {
            // Any type other than message or read mark lands here and is looked up as a stamp.
            histories.push_back(Convert(StampOf(stamps, response.SnsStampId), Sns::Speaker::Fighter, number++,
                                        entry.CreateAt));
        }
    }
    // The order numbers are not reassigned after sorting. A stamp at time 5 stored before a
    // message at time 3 keeps number 0 and comes second, after the message with number 1.
    std::stable_sort(histories.begin(), histories.end(), [](const History& a, const History& b) {
        return a->SendDateTime() < b->SendDateTime();
    });
    return histories;
}

SnsExt::Speech SnsExt::CreateSpeech(const DB::DatabaseHandle& master, Sns::FighterId fighterId,
                                    Sns::StampId stampId) {
    std::vector<Domain::Algorithm::Ramdom::Weighted<std::int32_t>> lots;
    // Only rows matching both the stamp and the fighter enter the draw, each weighted by its ratio
    // and carrying its lot id as the value.
    for (const auto& lot : ReadAll<DB::Master::SnsFighterResponseLot>(master)) {
        if (lot.SnsStampId == stampId.Value() && lot.FighterId == fighterId.Value()) {
            lots.emplace_back(lot.Ratio, lot.SnsFighterResponseLotId);
        }
    }
    const auto drawn = Domain::Algorithm::Ramdom::WeightListExt::GetRandom(lots);
    // A weight of 0 or less means no usable pattern was drawn, so its value must not be used to
    // pick replies.
    if (drawn.Weight() <= 0) {
        throw Platform::InvalidOperationException("no messenger reply pattern for fighter " +
                                                  std::to_string(fighterId.Value()) + " and stamp " +
                                                  std::to_string(stampId.Value()));
    }

    // The request starts with an empty history list, filled once the loop has gathered the
    // entries.
    Speech speech{Messages::SnsSpeakPostRequest{fighterId.Value(), {}}, {}, stampId};
    std::vector<Messages::SnsSpeakPostRequest::SnsHistoriesGetRequest> entries{CreatePlayerHistory(stampId)};
    std::int32_t seconds = ReplaySeconds;
    for (auto& response : ReadAll<SnsFighterResponse>(master)) {
        if (response.SnsFighterResponseLotId == drawn.Value()) {
            // The entry is built before the row is moved into the answers, as it still needs the
            // row's id. With three rows the delays are 1, 2 and 3 seconds.
            entries.push_back(CreateFighterHistory(response.SnsFighterResponseId, seconds++));
            speech.answers.push_back(std::move(response));
        }
    }
    speech.request.SnsHistories = std::move(entries);
    return speech;
}

std::vector<SnsExt::History> SnsExt::ConvertAnswer(const DB::DatabaseHandle& master, const Speech& speech,
                                                   const Messages::SnsSpeakPostResponse& reply) {
    // The flags, not the minimum time, mark whether an entry was found, so a first entry that
    // itself carries the minimum time is not replaced by a later one.
    Platform::DateTime fighterTime = Platform::DateTime::MinValue();
    Platform::DateTime playerTime = Platform::DateTime::MinValue();
    bool fighterSeen = false;
    bool playerSeen = false;
    for (const auto& entry :
         reply.SnsHistories.value_or(std::vector<Messages::SnsSpeakPostResponse::SnsHistoriesGetRequest>{})) {
        if (entry.SnsSpeakerType == FighterSpeaker && !fighterSeen) {
            fighterTime = entry.CreateAt;
            fighterSeen = true;
        } else if (entry.SnsSpeakerType == PlayerSpeaker && !playerSeen) {
            playerTime = entry.CreateAt;
            playerSeen = true;
        }
    }

    const auto stamps = ReadAll<SnsStamp>(master);
    std::vector<History> histories{
        CreatePlayerStampHistory(StampOf(stamps, speech.stampId.Value()), playerTime)};
    // Number 1 belongs to the player's stamp above.
    std::int32_t counter = 2;
    for (const auto& response : speech.answers) {
        // The number is taken before the type is looked at. Rows of stamp, read mark, message get
        // 2, 3 and 4, and the result shows 1, 2 and 4.
        const std::int32_t order = counter++;
        if (response.SnsResponseType == StampResponse) {
            histories.push_back(
                Convert(StampOf(stamps, response.SnsStampId), Sns::Speaker::Fighter, order, fighterTime));
        } else if (response.SnsResponseType == MessageResponse) {
            histories.push_back(Sns::MessageHistoryFactory::Create(Sns::Order(order), Sns::Speaker::Fighter,
                                                                   Sns::Message(response.DisplayBodyText()),
                                                                   fighterTime));
        }
    }
    return histories;
}

// The fields are filled by position: speaker type, stamp id, response id, delay in seconds. The
// player's entry uses the first two, the fighter's leaves out the stamp id.
Messages::SnsSpeakPostRequest::SnsHistoriesGetRequest SnsExt::CreatePlayerHistory(Sns::StampId stampId) {
    return {PlayerSpeaker, stampId.Value(), NotUseValue, NotUseValue};
}

Messages::SnsSpeakPostRequest::SnsHistoriesGetRequest SnsExt::CreateFighterHistory(
    std::int32_t responseId, std::int32_t replaySeconds) {
    return {FighterSpeaker, NotUseValue, responseId, replaySeconds};
}

SnsExt::History SnsExt::CreatePlayerStampHistory(const SnsStamp& myStamp, Platform::DateTime date) {
    return Convert(myStamp, Sns::Speaker::Player, 1, date);
}

}  // namespace VRDA::Infrastructure::Repository
