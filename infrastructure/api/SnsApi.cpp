// Both messenger facades: the same operations over the server's repository or the offline one.
#include "infrastructure/api/SnsApi.h"

#include <memory>
#include <string>
#include <vector>

#include "domain/sns/IFighter.h"
#include "domain/sns/IStamp.h"
#include "domain/system/Datetime.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/LoadingSnsApi.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/api/SnsExt.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/db/resource/SnsStampImage.h"
#include "infrastructure/repository/LoadingSnsRepository.h"
#include "infrastructure/repository/SnsRepository.h"
#include "platform/core/Exceptions.h"
#include "usecase/sns/SnsUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Sns = Data::Sns;
namespace SnsCase = UseCase::Sns;
using Holder = Domain::Sns::IRepository& (*)();

// Gives one record per fighter, in the use case's order. Nothing is skipped here, so a fighter the
// screen cannot show stops the whole list.
Data::List<Sns::SnsCharacterData> ConvertToCharacters(const SnsCase::FetchSnsCharacterUseCaseOutput& output,
                                                      Platform::Sqlite::Database& resource) {
    // The whole picture table is read once, before the loop, and then searched in memory for the
    // icon of every fighter.
    const auto images = ResourceRows::All<DB::Resource::CharacterImage>(resource);
    Data::List<Sns::SnsCharacterData> list;
    list.reserve(output.Fighters().size());
    for (const auto& fighter : output.Fighters()) {
        // A null entry is an error rather than a gap, and it has to be caught here because the
        // next statement dereferences the pointer.
        if (!fighter) {
            throw Platform::InvalidOperationException("the use case answered no fighter");
        }
        const std::int32_t id = fighter->Id().Value();
        // The lookup matches on the fighter's id. The text with the id is only there to describe
        // the search, so an error can tell which row was wanted.
        const auto& image =
            ResourceRows::First(images, "CharacterImage", "character_id " + std::to_string(id),
                                [&](const auto& row) { return row.CharacterId == id; });
        list.push_back(std::make_shared<const Sns::SnsCharacterData>(
            id, fighter->FighterName().Value(), fighter->IsPartner(), image.CharaSnsIcon));
    }
    return list;
}

// One instant for every stamp of the answer, taken from the game clock as the domain's windows are.
Data::List<Sns::SnsStampData> ConvertToStamps(const SnsCase::FetchSnsStampUseCaseOutput& output,
                                              Platform::Sqlite::Database& resource) {
    // As with the characters, one read of the table serves all the stamps, and the image
    // references below point into this vector, so it must live until the loop ends.
    const auto images = ResourceRows::All<DB::Resource::SnsStampImage>(resource);
    const Platform::DateTime now = Domain::System::Datetime::Now();
    Data::List<Sns::SnsStampData> list;
    for (const auto& stamp : output.Stamps()) {
        if (!stamp) {
            throw Platform::InvalidOperationException("the use case answered no stamp");
        }
        // Both ends are exclusive. With a window from 10:00 to 12:00, a stamp is left out at
        // exactly 10:00 and at exactly 12:00 and listed at any instant between.
        if (!(stamp->StartAt().Value() < now && now < stamp->EndAt().Value())) {
            continue;
        }
        const std::string& code = stamp->ResourceCode().Value();
        // The picture is looked up only after the window check, so a stamp outside its window may
        // lack a picture row without failing the answer. For a stamp inside it, a missing row
        // fails the whole list.
        const auto& image = ResourceRows::First(images, "SnsStampImage", "resource_code " + code,
                                                [&](const auto& row) { return row.ResourceCode == code; });
        list.push_back(std::make_shared<const Sns::SnsStampData>(stamp->Id().Value(), image.Image));
    }
    return list;
}

// A template because the history and the reply use cases answer different output types. All it
// needs from either is Histories(), so both end up as the same records.
template <class Output>
Data::List<Sns::SnsHistoryData> ConvertToHistories(const Output& output,
                                                   Platform::Sqlite::Database& resource) {
    // The stamp pictures are read even when the entries turn out to be text messages only or there
    // are none.
    return SnsExt::Convert(output.Histories(), ResourceRows::All<DB::Resource::SnsStampImage>(resource));
}

// The lambda captures the holder function by value, so it stays valid after this function has
// returned its task. The repository itself is fetched only when the lambda runs.
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsCharacterData>>> Characters(Holder holder) {
    return FacadeFrame::RunWithResources(
        [holder] { return std::make_unique<SnsCase::FetchSnsCharacterUseCase>(holder()); },
        Domain::System::Protocol::Void(), &ConvertToCharacters);
}

// Same shape as Characters: there is no input, so the void protocol is passed, and the time window
// is applied in the converter and not in the request.
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsStampData>>> Stamps(Holder holder) {
    return FacadeFrame::RunWithResources(
        [holder] { return std::make_unique<SnsCase::FetchSnsStampUseCase>(holder()); },
        Domain::System::Protocol::Void(), &ConvertToStamps);
}

// The protocol is created from fighterId before the frame is entered, so an exception from Create
// would reach the caller directly and not through the returned task.
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsHistoryData>>> Histories(Holder holder,
                                                                             std::int32_t fighterId) {
    return FacadeFrame::RunWithResources(
        [holder] { return std::make_unique<SnsCase::FindSnsHistoryByFighterIdUseCase>(holder()); },
        SnsCase::FindSnsHistoryByFighterIdUseCase::FindSnsHistoryByFighterIdProtocol::Create(fighterId),
        &ConvertToHistories<SnsCase::FindSnsHistoryByFighterIdUseCaseOutput>);
}

// Goes through the same converter as Histories, so a sent stamp and the replies to it look exactly
// like entries read from the history.
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsHistoryData>>> Responses(Holder holder,
                                                                             std::int32_t fighterId,
                                                                             std::int32_t stampId) {
    return FacadeFrame::RunWithResources(
        [holder] { return std::make_unique<SnsCase::GetFighterMessagePatternUseCase>(holder()); },
        SnsCase::GetFighterMessagePatternUseCase::GetFighterMessagePatternProtocol::Create(fighterId,
                                                                                           stampId),
        &ConvertToHistories<SnsCase::GetFighterMessagePatternUseCaseOutput>);
}

// Online and Offline share the Holder signature and return the same interface, which is what lets
// the four helpers above serve both facades unchanged.
Domain::Sns::IRepository& Online() {
    return Repository::SnsRepository::Instance();
}
Domain::Sns::IRepository& Offline() {
    return Repository::LoadingSnsRepository::Instance();
}

}  // namespace

// The public methods only choose the repository. A change in how answers are built belongs in the
// helpers, where it reaches both facades.
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsCharacterData>>> SnsApi::GetSnsCharacterDataList() {
    return Characters(&Online);
}
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsStampData>>> SnsApi::GetSnsStampDataList() {
    return Stamps(&Online);
}
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsHistoryData>>> SnsApi::GetSnsHistoryDataList(
    std::int32_t fighterId) {
    return Histories(&Online, fighterId);
}
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsHistoryData>>> SnsApi::GetSnsResponseCharacterDataList(
    std::int32_t fighterId, std::int32_t stampId) {
    return Responses(&Online, fighterId, stampId);
}

// The loading facade is defined here too because the helpers sit in an unnamed namespace and
// cannot be called from another source file.
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsCharacterData>>>
LoadingSnsApi::GetSnsCharacterDataList() {
    return Characters(&Offline);
}
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsStampData>>> LoadingSnsApi::GetSnsStampDataList() {
    return Stamps(&Offline);
}
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsHistoryData>>> LoadingSnsApi::GetSnsHistoryDataList(
    std::int32_t fighterId) {
    return Histories(&Offline, fighterId);
}
// Takes the same path as the server version, so ids, conversion and failures are handled alike;
// the repository behind it is the one difference.
Platform::Task<ISnsApi::Response<Data::List<Sns::SnsHistoryData>>>
LoadingSnsApi::GetSnsResponseCharacterDataList(std::int32_t fighterId, std::int32_t stampId) {
    return Responses(&Offline, fighterId, stampId);
}

}  // namespace VRDA::Infrastructure::Api
