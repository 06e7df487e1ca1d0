/*
 * Answers the album screens by running a use case over the shared album and still repositories and
 * converting its output into display records. Each list method hands the frame a factory for the
 * use case, a request and a converter. Apart from the menu, the converters also get the resource
 * database, where they look up images, icons or voice assets by resource code. The three still
 * lists share one use case and differ only in the converter, which picks the categories and the
 * record type. Confirmations carry just an id and have no converter.
 */
#include "infrastructure/api/AlbumApi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/album/IAlbumCard.h"
#include "domain/album/IAlbumVoice.h"
#include "domain/still/IStill.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/Held.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/card/CardExt.h"
#include "infrastructure/data/card/EventSpEffectExt.h"
#include "infrastructure/data/card/IPassiveSkillExt.h"
#include "infrastructure/data/card/SpSkillData.h"
#include "infrastructure/db/resource/CardSkillImage.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/FighterVoice.h"
#include "infrastructure/db/resource/ResourceConstants.h"
#include "infrastructure/db/resource/StillImage.h"
#include "infrastructure/repository/AlbumRepository.h"
#include "infrastructure/repository/StillRepository.h"
#include "platform/core/Exceptions.h"
#include "usecase/album/AlbumUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Album = Data::Album;
namespace AlbumCase = UseCase::Album;
using DB::Resource::CardSkillImage;
using DB::Resource::CardThumbnailImage;
using DB::Resource::StillImage;
using Domain::Still::StillCategory;
using Repository::AlbumRepository;
using Repository::StillRepository;

// The rows of a left outer join that a conversion needs: every matching row in table order, and a
// fault naming table and key when there is none.
template <class Row, class Pred>
std::vector<const Row*> Matching(const std::vector<Row>& rows, const char* table, const std::string& key,
                                 Pred pred) {
    // Keeps pointers into rows instead of copies, so the caller's vector must outlive the result
    // and must not be changed while the pointers are in use. The whole table is scanned on each
    // call.
    std::vector<const Row*> found;
    for (const Row& row : rows) {
        if (pred(row)) {
            found.push_back(&row);
        }
    }
    // Because of this check a returned list has at least one row. The callers' loops therefore run
    // at least once per entry, and an entry without a row cannot silently drop out of an album.
    if (found.empty()) {
        throw Platform::InvalidOperationException(ResourceRows::Missing(table, key));
    }
    return found;
}

// Needs no resource rows, so it takes the use case output alone. The three entries are made
// whether or not anything is new, in the order Still, Card, Voice.
Data::List<Album::AlbumListData> ConvertToMenu(const AlbumCase::GetAlbumInfoUseCaseOutput& output) {
    using Type = Album::AlbumListData::AlbumType;
    return {std::make_shared<const Album::AlbumListData>(Type::Still, output.IsNewStill()),
            std::make_shared<const Album::AlbumListData>(Type::Card, output.IsNewCard()),
            std::make_shared<const Album::AlbumListData>(Type::Voice, output.IsNewVoice())};
}

// The stills of the kept categories, each once per image row of its resource code.
template <class Record>
Data::List<Record> ConvertStills(
    const AlbumCase::FetchStillUseCaseOutput& output, Platform::Sqlite::Database& resource,
    const std::function<bool(StillCategory)>& kept,
    const std::function<Data::Shared<Record>(const Domain::Still::IStill&, const StillImage&)>& record) {
    // Read once, ahead of the loop: the table serves all stills, and the pointers from Matching
    // stay valid until the list is finished.
    const auto images = ResourceRows::All<StillImage>(resource);
    Data::List<Record> list;
    for (const auto& held : output.Stills()) {
        const auto& still = Held(held, "still");
        // The category is tested before the image lookup, so a still of another album that has no
        // image row cannot fault this list.
        if (!kept(still.Category())) {
            continue;
        }
        const std::string& code = still.ResourceCode().Value();
        // One record per match: a still whose code has two image rows gives two records with the
        // same still id, one after the other in table order.
        for (const StillImage* image : Matching(images, "StillImage", "resource_code " + code,
                                                [&](const auto& row) { return row.ResourceCode == code; })) {
            list.push_back(record(still, *image));
        }
    }
    return list;
}

Data::List<Album::MainStillAlbumData> ConvertToMainStills(const AlbumCase::FetchStillUseCaseOutput& output,
                                                          Platform::Sqlite::Database& resource) {
    // The record type is spelled out because the compiler cannot deduce it from lambdas that are
    // passed as std::function parameters.
    return ConvertStills<Album::MainStillAlbumData>(
        output, resource, [](StillCategory category) { return category == StillCategory::Main; },
        [](const Domain::Still::IStill& still, const StillImage& image) {
            return std::make_shared<const Album::MainStillAlbumData>(
                still.Id().Value(), still.ChapterNumber().Value(), still.EpisodeNumber().Value(),
                still.IsNew(), still.IsPossession(), image.Thumbnail, image.Image);
        });
}

Data::List<Album::FighterStillAlbumData> ConvertToFighterStills(
    const AlbumCase::FetchStillUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    return ConvertStills<Album::FighterStillAlbumData>(
        output, resource,
        [](StillCategory category) {
            // Two categories feed this album. The record carries the fighter id but not the
            // category, so a reader of the list cannot tell the two kinds apart by it.
            return category == StillCategory::Fighter || category == StillCategory::Card;
        },
        [](const Domain::Still::IStill& still, const StillImage& image) {
            return std::make_shared<const Album::FighterStillAlbumData>(
                still.Id().Value(), still.FighterId().Value(), still.IsNew(), still.IsPossession(),
                image.Thumbnail, image.Image);
        });
}

Data::List<Album::EventStillAlbumData> ConvertToEventStills(const AlbumCase::FetchStillUseCaseOutput& output,
                                                            Platform::Sqlite::Database& resource) {
    return ConvertStills<Album::EventStillAlbumData>(
        output, resource, [](StillCategory category) { return category == StillCategory::Event; },
        [](const Domain::Still::IStill& still, const StillImage& image) {
            const auto& name = still.EventName();
            // The event name is optional. A still without one is listed with an empty name rather
            // than being left out or causing a fault.
            return std::make_shared<const Album::EventStillAlbumData>(
                still.Id().Value(), still.EventId().Value(), name ? name->Value() : std::string(),
                still.IsNew(), still.IsPossession(), image.Thumbnail, image.Image);
        });
}

// Builds one record from a card and one row of each of its four joins. The caller must keep the
// order: before is the row of awakening 0 and after that of awakening 1, while first and second
// belong to the first and second passive skill. The types do not guard this, since swapped rows of
// the same table would still compile.
Data::Shared<Album::CardAlbumData> CardRecord(const Domain::Album::IAlbumCard& card,
                                              const CardThumbnailImage& before,
                                              const CardThumbnailImage& after, const CardSkillImage& first,
                                              const CardSkillImage& second) {
    namespace Card = Data::Card;
    // Collected anew for each record and then moved into the detail, so the list must not be used
    // after that. A card without event effects gets an empty list.
    Data::List<Card::SpecialEffectData> effects;
    for (const auto& effect : card.EventSpecialEffects()) {
        effects.push_back(Card::EventSpecialEffectExt::Convert(effect));
    }
    const auto& special = Held(card.SpecialSkill(), "special skill");
    auto detail = std::make_shared<const Card::DetailData>(
        card.Name().Value(), card.MaxLevel().Value(),
        Card::IPassiveSkillExt::Convert(Held(card.FirstPassiveSkill(), "passive skill"), &first),
        Card::IPassiveSkillExt::Convert(Held(card.SecondPassiveSkill(), "passive skill"), &second),
        std::make_shared<const Card::SpecialSkillData>(special.Name().Value(), special.Body().Value()),
        std::move(effects), before.Thumbnail, after.Thumbnail, before.SsrStillImage, after.SsrStillImage);
    // The icon is taken from the awakening 0 row whatever IsAwakening says. Thumbnails and SSR
    // stills of both stages travel in the detail instead.
    return std::make_shared<const Album::CardAlbumData>(
        card.Id().Value(), std::move(detail), card.FighterId().Value(), Card::CardExt::Convert(card.Rarity()),
        Card::CardExt::Convert(card.Attribute()), card.IsNew(), card.IsPossession(), card.IsAwakening(),
        false, before.Icon);
}

// Four joins, one after the other: the rows of awakening 0 and 1, then the icons of the two
// passive skills; a card is answered once per combination of its rows, the first join outermost.
Data::List<Album::CardAlbumData> ConvertToCards(const AlbumCase::FetchAlbumCardUseCaseOutput& output,
                                                Platform::Sqlite::Database& resource) {
    // Both tables are loaded once for all cards. The rows found below are pointers into these two
    // vectors, so they have to live as long as the loop.
    const auto thumbnails = ResourceRows::All<CardThumbnailImage>(resource);
    const auto skills = ResourceRows::All<CardSkillImage>(resource);
    Data::List<Album::CardAlbumData> list;
    for (const auto& held : output.AlbumCards()) {
        const auto& card = Held(held, "album card");
        const std::string& code = card.ResourceCode().Value();
        // Code and awakening must both match. The key text names both as well, so a fault shows
        // which stage of the card lacks its row.
        const auto stage = [&](std::int32_t awakening) {
            return Matching(
                thumbnails, "CardThumbnailImage",
                "resource_code " + code + " awakening " + std::to_string(awakening),
                [&](const auto& row) { return row.ResourceCode == code && row.Awakening == awakening; });
        };
        // Looks up icons by the skill's own resource code, not the card's, so two cards whose
        // skills share a code find the same icon rows.
        const auto icons = [&](const std::shared_ptr<const Domain::Card::IPassiveSkill>& skill) {
            const std::string& skillCode = Held(skill, "passive skill").ResourceCode().Value();
            return Matching(skills, "CardSkillImage", "resource_code " + skillCode,
                            [&](const auto& row) { return row.ResourceCode == skillCode; });
        };
        // All four lookups are done before the first record of the card is added. If one of them
        // finds nothing, it throws and the whole conversion ends, including the cards already
        // converted.
        const auto befores = stage(0);
        const auto afters = stage(1);
        const auto firsts = icons(card.FirstPassiveSkill());
        const auto seconds = icons(card.SecondPassiveSkill());
        // The number of records is the product of the four row counts, and the second skill's icon
        // changes fastest. With 1 before, 1 after, 2 first and 3 second rows, a card gives 1 x 1 x
        // 2 x 3 = 6 records: first icon 1 with second icons 1, 2, 3, then first icon 2 with the
        // same three.
        for (const auto* before : befores) {
            for (const auto* after : afters) {
                for (const auto* first : firsts) {
                    for (const auto* second : seconds) {
                        list.push_back(CardRecord(card, *before, *after, *first, *second));
                    }
                }
            }
        }
    }
    return list;
}

Data::List<Album::VoiceAlbumData> ConvertToVoices(const AlbumCase::FetchAlbumVoiceUseCaseOutput& output,
                                                  Platform::Sqlite::Database& resource) {
    // Loaded once for all voices; the asset pointers used in the loop lead into this vector.
    const auto assets = ResourceRows::All<DB::Resource::FighterVoice>(resource);
    Data::List<Album::VoiceAlbumData> list;
    for (const auto& held : output.AlbumVoices()) {
        const auto& voice = Held(held, "album voice");
        const std::string& code = voice.ResourceCode().Value();
        for (const auto* asset : Matching(assets, "FighterVoice", "resource_code " + code,
                                          [&](const auto& row) { return row.ResourceCode == code; })) {
            // Only the voice asset differs between several records of one voice. The unlock text
            // is worked out from the required friendship and is set on voices already possessed
            // too.
            list.push_back(std::make_shared<const Album::VoiceAlbumData>(
                voice.Id().Value(), voice.FighterId().Value(), voice.AlbumCaption().Value(), voice.IsNew(),
                voice.IsPossession(), asset->Voice,
                DB::ResourceConstants::Album::VoiceUnlockText(voice.RequiredFriendship().Value())));
        }
    }
    return list;
}

// Common path of the three still lists. The use case gets no filter, so the selection by category
// is left entirely to convert. That is a plain function pointer without captured state, so it
// stays valid however late the task calls it.
template <class Record>
Platform::Task<IAlbumApi::Response<Data::List<Record>>> Stills(
    Data::List<Record> (*convert)(const AlbumCase::FetchStillUseCaseOutput&, Platform::Sqlite::Database&)) {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<AlbumCase::FetchStillUseCase>(StillRepository::Instance()); },
        Domain::System::Protocol::Void(), convert);
}

Platform::Task<IAlbumApi::ResponseSimple> FinishStill(std::int32_t id) {
    // The factory captures nothing and reaches the repository through Instance(), so it holds no
    // reference to a local of this function.
    return FacadeFrame::RunSimple(
        [] { return std::make_unique<AlbumCase::FinishStillUseCase>(StillRepository::Instance()); },
        *AlbumCase::FinishStillUseCase::FinishStillProtocol::Create(id));
}

}  // namespace

IAlbumApi::ListAnswer<Album::AlbumListData> AlbumApi::GetAlbumListData() {
    // The only list that goes through Run, as ConvertToMenu takes no database. It needs both
    // repositories because the menu covers stills as well as cards and voices.
    return FacadeFrame::Run(
        [] {
            return std::make_unique<AlbumCase::GetAlbumInfoUseCase>(AlbumRepository::Instance(),
                                                                    StillRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertToMenu);
}

IAlbumApi::ListAnswer<Album::MainStillAlbumData> AlbumApi::GetMainStillAlbumListData() {
    return Stills<Album::MainStillAlbumData>(&ConvertToMainStills);
}

Platform::Task<IAlbumApi::ResponseSimple> AlbumApi::SetMainStillAlbumConfirmation(std::int32_t id) {
    return FinishStill(id);
}

IAlbumApi::ListAnswer<Album::FighterStillAlbumData> AlbumApi::GetFighterStillAlbumListData() {
    return Stills<Album::FighterStillAlbumData>(&ConvertToFighterStills);
}

Platform::Task<IAlbumApi::ResponseSimple> AlbumApi::SetFighterStillAlbumConfirmation(std::int32_t id) {
    return FinishStill(id);
}

IAlbumApi::ListAnswer<Album::EventStillAlbumData> AlbumApi::GetEventStillAlbumListData() {
    return Stills<Album::EventStillAlbumData>(&ConvertToEventStills);
}

Platform::Task<IAlbumApi::ResponseSimple> AlbumApi::SetEventStillAlbumConfirmation(std::int32_t id) {
    return FinishStill(id);
}

IAlbumApi::ListAnswer<Album::CardAlbumData> AlbumApi::GetCardAlbumListData() {
    // The Void request stands for a call without input: the use case is not told which cards to
    // fetch, and ConvertToCards lists each one it returns.
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<AlbumCase::FetchAlbumCardUseCase>(AlbumRepository::Instance()); },
        Domain::System::Protocol::Void(), &ConvertToCards);
}

Platform::Task<IAlbumApi::ResponseSimple> AlbumApi::SetCardAlbumConfirmation(std::int32_t id) {
    return FacadeFrame::RunSimple(
        [] { return std::make_unique<AlbumCase::FinishAlbumCardUseCase>(AlbumRepository::Instance()); },
        *AlbumCase::FinishAlbumCardUseCase::FinishAlbumCardProtocol::Create(id));
}

IAlbumApi::ListAnswer<Album::VoiceAlbumData> AlbumApi::GetVoiceAlbumListData() {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<AlbumCase::FetchAlbumVoiceUseCase>(AlbumRepository::Instance()); },
        Domain::System::Protocol::Void(), &ConvertToVoices);
}

Platform::Task<IAlbumApi::ResponseSimple> AlbumApi::SetVoiceAlbumConfirmation(std::int32_t id) {
    return FacadeFrame::RunSimple(
        [] { return std::make_unique<AlbumCase::FinishAlbumVoiceUseCase>(AlbumRepository::Instance()); },
        *AlbumCase::FinishAlbumVoiceUseCase::FinishAlbumVoiceProtocol::Create(id));
}

}  // namespace VRDA::Infrastructure::Api
