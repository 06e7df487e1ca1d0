#pragma once

#include <memory>
#include <vector>

#include "domain/sns/FighterId.h"
#include "domain/sns/IHistory.h"
#include "domain/sns/Results.h"
#include "domain/sns/Speaker.h"
#include "domain/sns/StampId.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/master/SnsFighterResponse.h"
#include "infrastructure/db/master/SnsStamp.h"
#include "infrastructure/protocol/Sns/SnsListGetResponse.h"
#include "infrastructure/protocol/Sns/SnsSpeakPostRequest.h"
#include "infrastructure/protocol/Sns/SnsSpeakPostResponse.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Repository {

// What the online and the offline messenger share: the stamps, the conversion of a stored
// conversation, the request of a send with its drawn reply pattern, and the conversion of the
// send's answer. Broken master data (a response or stamp id without its row, no reply pattern with
// a weight above 0 for the fighter and stamp) throws InvalidOperationException.
class SnsExt {
public:
    SnsExt() = delete;

    using ListEntry = Networking::API::Protocol::Sns::SnsListGetResponse::SnsHistoriesGetRequest;
    using History = std::shared_ptr<const Domain::Sns::IHistory>;

    // Filler of the speak entry fields that a speaker does not use.
    static constexpr std::int32_t NotUseValue = 0;
    // The delay of the first fighter entry of a send; each further one waits a second more.
    static constexpr std::int32_t ReplaySeconds = 1;

    // A send: the request to store, and the reply rows of the drawn pattern in stored order (the
    // read marks among them), which the answer conversion walks again.
    struct Speech {
        Networking::API::Protocol::Sns::SnsSpeakPostRequest request;
        std::vector<DB::Master::SnsFighterResponse> answers;
        Domain::Sns::StampId stampId;
    };

    static std::shared_ptr<const Domain::Sns::IStampHistory> Convert(const DB::Master::SnsStamp& myStamp,
                                                                     Domain::Sns::Speaker speaker,
                                                                     std::int32_t count,
                                                                     Platform::DateTime createAt);

    // Every stamp, by sort number (equal numbers in table order), expired and future ones too.
    static Domain::Sns::FetchSnsStampDataResult FetchStamps(const DB::DatabaseHandle& master);

    // The stored entries without the read marks, numbered from 0 without a gap, then ordered by
    // their time (entries of one time in stored order).
    static std::vector<History> ConvertHistories(const DB::DatabaseHandle& master,
                                                 const std::vector<ListEntry>& entries);

    // Draws the fighter's reply pattern for the stamp (one draw of the domain's random source) and
    // builds the send: the player's entry, then one fighter entry per reply row, 1, 2, 3 ... seconds
    // later.
    static Speech CreateSpeech(const DB::DatabaseHandle& master, Domain::Sns::FighterId fighterId,
                               Domain::Sns::StampId stampId);

    // The player's stamp (order 1, at the player entry's time), then the fighter's stamps and
    // messages numbered from 2 (a read mark takes its number and shows nothing), all at the time of
    // the first fighter entry of the reply. A missing entry gives the minimum time.
    static std::vector<History> ConvertAnswer(
        const DB::DatabaseHandle& master, const Speech& speech,
        const Networking::API::Protocol::Sns::SnsSpeakPostResponse& reply);

private:
    static Networking::API::Protocol::Sns::SnsSpeakPostRequest::SnsHistoriesGetRequest CreatePlayerHistory(
        Domain::Sns::StampId stampId);
    static Networking::API::Protocol::Sns::SnsSpeakPostRequest::SnsHistoriesGetRequest CreateFighterHistory(
        std::int32_t responseId, std::int32_t replaySeconds);
    static History CreatePlayerStampHistory(const DB::Master::SnsStamp& myStamp, Platform::DateTime date);
};

}  // namespace VRDA::Infrastructure::Repository
