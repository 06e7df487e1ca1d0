/*
 * Answers the fighter screens' requests by running a use case and converting its output into view
 * records. Most methods hand FacadeFrame three things: a factory for the use case, a protocol made
 * from the arguments, and, where data is returned, a converter from this file's anonymous
 * namespace. Converters that need pictures or voice assets also receive the resource database and
 * join its rows in memory by fighter id or resource code. Two calls go another way: the profiles
 * of all fighters are read straight from the tables, and giving a present is answered with a fixed
 * result.
 */
#include "infrastructure/api/FighterApi.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/fighter/HPExt.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/master/Fighter.h"
#include "infrastructure/db/master/FighterProfile.h"
#include "infrastructure/db/master/Voice.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/db/resource/CharacterStandingImage.h"
#include "infrastructure/db/resource/FighterVoice.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/PossessionItemRepository.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "usecase/playablefighter/FighterIdProtocol.h"
#include "usecase/playablefighter/GetFighterDataUseCase.h"
#include "usecase/playablefighter/GetFighterListUseCase.h"
#include "usecase/playablefighter/GetFighterRelationshipInfoDataUseCase.h"
#include "usecase/playablefighter/RegisterPartnerFighterUseCase.h"
#include "usecase/playablefighter/TapFighterUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Fighter = Data::Fighter;
namespace FighterCase = UseCase::PlayableFighter;
using Domain::PlayableFighter::IFighter;
using Repository::FighterRepository;
using Repository::PossessionItemRepository;
using Image = DB::Resource::CharacterImage;
using Standing = DB::MasterResource::CharacterStandingImage;

// The costume and face of the standing picture the interaction screen opens with.
constexpr std::int32_t BATTLE_COSTUME = static_cast<std::int32_t>(Standing::CostumeType::Battle);
constexpr std::int32_t NORMAL_FACE = 1;
// The album voices, of which the profile plays the first.
constexpr std::int32_t ALBUM_VOICE_CATEGORY = 4;
constexpr std::int32_t FIRST_FIGHTER_VOICE = 1;

// Converters go through this check before touching a fighter, so a null from a use case becomes an
// exception with a clear text. The returned reference is valid only as long as the caller's shared
// pointer keeps the fighter alive.
const IFighter& Held(const std::shared_ptr<const IFighter>& fighter) {
    if (!fighter) {
        throw Platform::InvalidOperationException("the use case answered no fighter");
    }
    return *fighter;
}

// Text for error messages, naming the key that was searched for. It plays no part in the matching
// itself.
std::string Id(std::int32_t id) {
    return "character_id " + std::to_string(id);
}

// The result refers into the given vector, so the caller must keep that vector alive while using
// the row.
const Image& ImageOf(const std::vector<Image>& images, std::int32_t id) {
    return ResourceRows::First(images, "CharacterImage", Id(id),
                               [&](const auto& row) { return row.CharacterId == id; });
}

// Maps a resource code, as the master data and the domain voices carry it, to the name of the
// voice asset. The returned reference points into the given vector.
const std::string& VoiceAsset(const std::vector<DB::Resource::FighterVoice>& voices,
                              const std::string& code) {
    return ResourceRows::First(voices, "FighterVoice", "resource_code " + code,
                               [&](const auto& row) { return row.ResourceCode == code; })
        .Voice;
}

// Joins the fighters with their picture rows and keeps the order of the use case's list.
Data::List<Fighter::FighterData> ConvertToList(const FighterCase::Fighters& fighters,
                                               Platform::Sqlite::Database& resource) {
    const auto images = ResourceRows::All<Image>(resource);
    Data::List<Fighter::FighterData> list;
    for (const auto& held : fighters) {
        const IFighter& fighter = Held(held);
        const std::int32_t id = fighter.Id().Value();
        // The loop has no break, so it behaves as an inner join: a fighter without a picture row
        // is left out, and one with two rows would be listed twice. This differs from the single
        // profile, where a missing picture is a failure.
        for (const auto& image : images) {
            if (image.CharacterId == id) {
                list.push_back(std::make_shared<const Fighter::FighterData>(
                    id, fighter.Name().Value(), fighter.FullName().Value(), fighter.IsPartner(),
                    image.CharaUpBody01Shadow, image.CharaUpFace));
            }
        }
    }
    return list;
}

// Called for both skills of a fighter, so a detail record is not built unless both are present.
Data::Shared<Fighter::SkillData> Skill(const std::shared_ptr<const Domain::Fighter::Skill>& skill) {
    if (!skill) {
        throw Platform::InvalidOperationException("a fighter without its skill");
    }
    return std::make_shared<const Fighter::SkillData>(skill->Name().Value(), skill->Body().Value());
}

Data::Shared<Fighter::DetailData> ConvertToDetail(const std::shared_ptr<const IFighter>& held) {
    const IFighter& fighter = Held(held);
    // The third value is the experience still missing to the maximum: with a maximum of 500 and
    // 120 earned it is 380. Both operands are widened to 64 bits before the subtraction, so the
    // difference is not computed in a narrower type.
    auto status = std::make_shared<const Fighter::StatusData>(
        fighter.Rank().Value(), fighter.MaxRank().Value(),
        static_cast<std::int64_t>(fighter.MaxExp().Value()) -
            static_cast<std::int64_t>(fighter.Exp().Value()),
        fighter.MinExp().Value(), fighter.MaxExp().Value(), Domain::Fighter::IntValue(fighter.HP()),
        fighter.Attack().Value(), fighter.Agility().Value(), fighter.Friendship().Value());
    return std::make_shared<const Fighter::DetailData>(std::move(status), Skill(fighter.Skill1()),
                                                       Skill(fighter.Skill2()));
}

// Builds one profile from the domain fighter, plus its picture row and voice asset. The voice
// takes two steps across two databases: the master row gives the resource code, and the resource
// table turns that code into an asset.
Data::Shared<Fighter::ProfileData> ConvertToProfile(const std::shared_ptr<const IFighter>& held,
                                                    Platform::Sqlite::Database& resource) {
    const IFighter& fighter = Held(held);
    const std::int32_t id = fighter.Id().Value();
    // These vectors own the rows that the references below point to, so they have to stay in scope
    // until the record is built.
    const auto images = ResourceRows::All<Image>(resource);
    const auto assets = ResourceRows::All<DB::Resource::FighterVoice>(resource);
    const auto masterVoices = ResourceRows::All<DB::Master::Voice>(*DB::Connection::Master());
    // Matches on the fighter alone, so with several voice rows the first one in the order read
    // decides which voice the profile carries.
    const auto& voice = ResourceRows::First(masterVoices, "Voice", "fighter_id " + std::to_string(id),
                                            [&](const auto& row) { return row.FighterId == id; });
    const auto& image = ImageOf(images, id);
    const auto& profile = fighter.Profile();
    return std::make_shared<const Fighter::ProfileData>(Fighter::ProfileData::Fields{
        .fullName = fighter.FullName().Value(),
        .voiceActor = profile.CV().Value(),
        .fightingStyle = profile.FightStyle().Value(),
        .birthday = profile.Birthday().Value(),
        .height = profile.Height().Value(),
        .weight = profile.Weight().Value(),
        .bloodType = profile.BloodType().Value(),
        .birthplace = profile.Birthplace().Value(),
        .hobby = profile.Hobby().Value(),
        .importantThings = profile.Precious().Value(),
        .favoriteFood = profile.FavoriteFood().Value(),
        .dislikes = profile.Dislikes().Value(),
        .goodSports = profile.GoodAt().Value(),
        .career = profile.Career().Value(),
        .imageResourceId = image.CharaPhoto,
        .miniCharacterResourceId = image.CharaMini,
        .voiceResourceId = VoiceAsset(assets, voice.ResourceCode),
    });
}

// Every fighter with a profile row, its album voice 1, that voice's asset and a picture row; the
// inner joins drop a fighter without the asset or the picture, and a fighter without the voice
// faults the read.
Data::List<Fighter::ProfileData> AllProfiles(Platform::Sqlite::Database& resource) {
    // The tables are read once up front and matched in memory, which avoids a query per fighter
    // inside the nested loops.
    const auto images = ResourceRows::All<Image>(resource);
    const auto assets = ResourceRows::All<DB::Resource::FighterVoice>(resource);
    auto& master = *DB::Connection::Master();
    const auto fighters = ResourceRows::All<DB::Master::Fighter>(master);
    const auto profiles = ResourceRows::All<DB::Master::FighterProfile>(master);
    const auto voices = ResourceRows::All<DB::Master::Voice>(master);
    Data::List<Fighter::ProfileData> list;
    for (const auto& fighter : fighters) {
        const std::int32_t id = fighter.FighterId;
        // A fighter without a profile row falls through this loop before any voice is looked up.
        // That is why a missing voice is a failure only for fighters that do have a profile.
        for (const auto& profile : profiles) {
            if (profile.FighterId != id) {
                continue;
            }
            // The category and the voice number are both needed to single out the row, since a
            // fighter's voices are spread over categories.
            const auto& voice = ResourceRows::First(
                voices, "Voice", "fighter_id " + std::to_string(id) + " album voice 1", [&](const auto& row) {
                    return row.FighterId == id && row.VoiceCategory == ALBUM_VOICE_CATEGORY &&
                           row.FighterVoiceId == FIRST_FIGHTER_VOICE;
                });
            // Each matching pair of asset and picture gives its own record: one asset row and one
            // picture row give one profile, while two asset rows with the same code would give
            // two.
            for (const auto& asset : assets) {
                if (asset.ResourceCode != voice.ResourceCode) {
                    continue;
                }
                for (const auto& image : images) {
                    if (image.CharacterId != id) {
                        continue;
                    }
                    // The name and the voice actor come from the fighter row, the remaining
                    // personal data from the profile row. Fields read through a Display method
                    // have to keep using it, as the raw column may differ from the text to show.
                    list.push_back(std::make_shared<const Fighter::ProfileData>(Fighter::ProfileData::Fields{
                        .fullName = fighter.FullName,
                        .voiceActor = fighter.VoiceActor,
                        .fightingStyle = profile.DisplayFightStyle(),
                        .birthday = profile.Birthday,
                        .height = profile.Height,
                        .weight = profile.Weight,
                        .bloodType = profile.BloodType,
                        .birthplace = profile.DisplayBirthplace(),
                        .hobby = profile.DisplayHobby(),
                        .importantThings = profile.DisplayImportantThings(),
                        .favoriteFood = profile.DisplayFavoriteFood(),
                        .dislikes = profile.DisplayDislikes(),
                        .goodSports = profile.DisplayGoodSports(),
                        .career = profile.DisplayCareer(),
                        .imageResourceId = image.CharaPhoto,
                        .miniCharacterResourceId = image.CharaMini,
                        .voiceResourceId = asset.Voice,
                    }));
                }
            }
        }
    }
    return list;
}

// Finds the standing picture by fighter, costume and face together. The costume is fixed to the
// battle one, so a face that exists only for another costume is not found. The error text names
// all three keys, which tells a missing face from a missing fighter.
const Standing& StandingOf(const std::vector<Standing>& rows, std::int32_t fighterId, std::int32_t face) {
    return ResourceRows::First(
        rows, "CharacterStandingImage",
        Id(fighterId) + " costume_id " + std::to_string(BATTLE_COSTUME) + " face_id " + std::to_string(face),
        [&](const auto& row) {
            return row.CharacterId == fighterId && row.CostumeId == BATTLE_COSTUME && row.FaceId == face;
        });
}

// Converts spoken lines into records that carry the text, the voice asset and the matching face,
// in the order given. Unlike the list of fighters, nothing is dropped here: a line without its
// standing row or its asset makes the whole conversion fail.
Data::List<Fighter::VoiceData> Voices(const std::vector<Domain::PlayableFighter::VoiceData>& voices,
                                      std::int32_t fighterId, const std::vector<Standing>& standing,
                                      const std::vector<DB::Resource::FighterVoice>& assets) {
    Data::List<Fighter::VoiceData> list;
    list.reserve(voices.size());
    for (const auto& voice : voices) {
        // The face belongs to the line and not to the fighter, so it is looked up anew for each
        // voice.
        const auto& face = StandingOf(standing, fighterId, voice.FaceId().Value());
        // The 02 picture goes before the 01 picture. Both are strings, so swapping them would
        // compile and show the wrong one; the relationship record below uses the same order.
        list.push_back(std::make_shared<const Fighter::VoiceData>(
            voice.VoiceText().Value(), VoiceAsset(assets, voice.VoiceResourceID().Value()),
            face.StandingFace02, face.StandingFace01));
    }
    return list;
}

// Takes the fighter id separately because the standing pictures are looked up by it, while the
// output is read only for its tap voices. Both tables are loaded once and shared by the two voice
// lists.
Data::Shared<Fighter::RelationshipInfoData> ConvertToRelationship(
    std::int32_t fighterId, const FighterCase::GetFighterRelationshipInfoDataUseCaseOutput& output,
    Platform::Sqlite::Database& resource) {
    const auto standing = ResourceRows::All<Standing>(resource);
    const auto assets = ResourceRows::All<DB::Resource::FighterVoice>(resource);
    const auto& tap = output.TapVoice();
    if (!tap) {
        throw Platform::InvalidOperationException("the use case answered no tap voices");
    }
    // The screen needs a body and a face before any line is spoken, so the normal face must have a
    // standing row even if no voice uses it.
    const auto& normal = StandingOf(standing, fighterId, NORMAL_FACE);
    // The nullopt and the two null pointers leave those parts of the record empty. The ordinary
    // lines come before the special ones; both lists have the same type, so the compiler would not
    // notice an exchange.
    return std::make_shared<const Fighter::RelationshipInfoData>(
        std::nullopt, Voices(tap->Serif(), fighterId, standing, assets),
        Voices(tap->SpecialSerif(), fighterId, standing, assets), nullptr, nullptr, normal.StandingBody02,
        normal.StandingFace02, normal.StandingBody01, normal.StandingFace01);
}

// A named function so that TapFighter can hand it to FacadeFrame as its converter, in the same way
// as the other calls.
std::int64_t ConvertToIntimacy(const Domain::PlayableFighter::Friendship& friendship) {
    return friendship.Value();
}

// Reads the profiles without a use case, so it has to obtain the resource database itself, which
// the other calls get from FacadeFrame.
Platform::Task<IFighterApi::Response<Data::List<Fighter::ProfileData>>> ReadAllProfiles() {
    Platform::Task<DB::DatabaseHandle> connecting = DB::ResourceDBConnection::InstanceAsync();
    // The handle is a local of the coroutine and so keeps its value after the wait, for as long as
    // AllProfiles works on the database.
    const DB::DatabaseHandle resource = co_await connecting;
    // The wait can end without a database. The check has to come before the handle is dereferenced
    // below.
    if (!resource) {
        throw Platform::InvalidOperationException("the resource database is not open");
    }
    co_return IFighterApi::Response<Data::List<Fighter::ProfileData>>::Success(AllProfiles(*resource));
}

// Answers without a use case or a repository: the two ids go into the log and do not affect the
// result. They are taken by value, so they belong to the coroutine and stay valid across the wait.
Platform::Task<IFighterApi::Response<Data::Shared<Fighter::PresentResultData>>> AnswerPresent(
    std::int32_t fighterId, std::int32_t itemId) {
    const std::string line(34, '-');
    Platform::Log::Info(line);
    Platform::Log::Info("ファイターにプレゼンを渡す（疑似版）");
    Platform::Log::Info("ファイターID : " + std::to_string(fighterId));
    Platform::Log::Info("アイテムID : " + std::to_string(itemId));
    Platform::Log::Info(line);
    // The same values are given for any fighter and item. The record is made before the wait and
    // handed over after it, so the caller sees the answer about one second of scaled time later.
    auto result = std::make_shared<const Fighter::PresentResultData>(30, true);
    co_await Platform::Engine::Delay(std::chrono::milliseconds(1000), Platform::Engine::DelayType::Scaled);
    co_return IFighterApi::Response<Data::Shared<Fighter::PresentResultData>>::Success(std::move(result));
}

}  // namespace

// The protocol is the void one because the list takes no arguments.
Platform::Task<IFighterApi::Response<Data::List<Fighter::FighterData>>> FighterApi::GetFighterList() {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<FighterCase::GetFighterListUseCase>(FighterRepository::Instance()); },
        Domain::System::Protocol::Void(), &ConvertToList);
}

// Runs the same use case as the profile call below; the converter alone decides which part of the
// fighter is shown. No pictures or voices are needed here, so the plain Run without resources is
// enough.
Platform::Task<IFighterApi::Response<Data::Shared<Fighter::DetailData>>> FighterApi::GetFighterDetailData(
    std::int32_t fighterId) {
    return FacadeFrame::Run(
        [] { return std::make_unique<FighterCase::GetFighterDataUseCase>(FighterRepository::Instance()); },
        *FighterCase::GetFighterDataProtocol::Create(fighterId), &ConvertToDetail);
}

// Uses RunWithResources because the converter looks up the picture and the voice asset in the
// resource database.
Platform::Task<IFighterApi::Response<Data::Shared<Fighter::ProfileData>>> FighterApi::GetFighterProfileData(
    std::int32_t fighterId) {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<FighterCase::GetFighterDataUseCase>(FighterRepository::Instance()); },
        *FighterCase::GetFighterDataProtocol::Create(fighterId), &ConvertToProfile);
}

// Goes round the use cases and the fighter repository, so the answer depends on the master and
// resource tables and not on the fighters the repository holds.
Platform::Task<IFighterApi::Response<Data::List<Fighter::ProfileData>>>
FighterApi::GetAllFighterProfileData() {
    return ReadAllProfiles();
}

// RunSimple takes no converter, as the caller learns the outcome but receives no data.
Platform::Task<IFighterApi::ResponseSimple> FighterApi::RegisterPartner(std::int32_t fighterId) {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<FighterCase::RegisterPartnerFighterUseCase>(
                FighterRepository::Instance());
        },
        *FighterCase::RegisterPartnerFighterProtocol::Create(fighterId));
}

// Needs the fighter's id just as registering does, and likewise returns no data.
Platform::Task<IFighterApi::ResponseSimple> FighterApi::UnregisterPartner(std::int32_t fighterId) {
    return FacadeFrame::RunSimple(
        [] { return std::make_unique<FighterCase::UnRegisterPartnerUseCase>(FighterRepository::Instance()); },
        *FighterCase::UnRegisterPartnerProtocol::Create(fighterId));
}

Platform::Task<IFighterApi::Response<Data::Shared<Fighter::RelationshipInfoData>>>
FighterApi::GetFighterRelationshipInfoData(std::int32_t fighterId) {
    return FacadeFrame::RunWithResources(
        [] {
            // This use case takes the possession item repository besides the fighter one, so both
            // must be available for the call.
            return std::make_unique<FighterCase::GetFighterRelationshipInfoDataUseCase>(
                FighterRepository::Instance(), PossessionItemRepository::Instance());
        },
        *FighterCase::GetFighterRelationshipInfoDataProtocol::Create(fighterId),
        [fighterId](const FighterCase::GetFighterRelationshipInfoDataUseCaseOutput& output,
                    Platform::Sqlite::Database& resource) {
            // The converter needs the id as well as the output, so a lambda is used instead of a
            // plain function pointer. It captures the id by value, because the returned task may
            // finish after this method's own parameter is gone.
            return ConvertToRelationship(fighterId, output, resource);
        });
}

Platform::Task<IFighterApi::Response<Data::Shared<Fighter::PresentResultData>>> FighterApi::PresentForFighter(
    std::int32_t fighterId, std::int32_t itemId) {
    return AnswerPresent(fighterId, itemId);
}

// Returns the friendship value that the use case answers, as a bare 64-bit number and not as a
// record.
Platform::Task<IFighterApi::Response<std::int64_t>> FighterApi::TapFighter(std::int32_t fighterId) {
    return FacadeFrame::Run(
        [] { return std::make_unique<FighterCase::TapFighterUseCase>(FighterRepository::Instance()); },
        *FighterCase::TapFighterProtocol::Create(fighterId), &ConvertToIntimacy);
}

}  // namespace VRDA::Infrastructure::Api
