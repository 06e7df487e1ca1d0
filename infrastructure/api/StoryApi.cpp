/*
 * Runs the story use cases and turns their domain answers into the records the story screens show.
 * The public methods at the end hand a use case factory, an input protocol and one of the
 * converters in the unnamed namespace to FacadeFrame. The list converters also receive the
 * resource database, read the tables they need once and join rows to domain objects in memory, by
 * resource code or character id. FinishNovel is the exception: its result needs no resource rows.
 * Converters throw on a null main item, but pass over null chapters and album entries that only
 * add details.
 */
#include "infrastructure/api/StoryApi.h"

#include <algorithm>
#include <string>
#include <utility>

#include "domain/album/IAlbumCard.h"
#include "domain/album/IRepository.h"
#include "domain/card/ICard.h"
#include "domain/event/IEvent.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/story/IChapter.h"
#include "domain/story/IEpisode.h"
#include "domain/story/VoiceType.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/EpisodeText.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/card/CardExt.h"
#include "infrastructure/data/story/PartTypeExt.h"
#include "infrastructure/data/story/StoryStateExt.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/db/resource/EventImage.h"
#include "infrastructure/db/resource/StoryChapterImage.h"
#include "infrastructure/db/resource/StoryScript.h"
#include "infrastructure/repository/AlbumRepository.h"
#include "infrastructure/repository/CardRepository.h"
#include "infrastructure/repository/EventRepository.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/StoryRepository.h"
#include "usecase/story/FetchEventListUseCase.h"
#include "usecase/story/FetchMainStoryChapterUseCase.h"
#include "usecase/story/FetchPlayableFighterAndSideStoryChaptersUseCase.h"
#include "usecase/story/FetchPlayableFighterUseCase.h"
#include "usecase/story/FindCardStoryInfoByFighterIdUseCase.h"
#include "usecase/story/FindEpisodesByCardIdUseCase.h"
#include "usecase/story/FindEpisodesByChpterIdUseCase.h"
#include "usecase/story/FindEpisodesByEventIdUseCase.h"
#include "usecase/story/FindEpisodesByFighterIdUseCase.h"
#include "usecase/story/FinishNovelUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Resource = DB::Resource;
namespace Story = Data::Story;
using Domain::Story::IEpisode;
using Repository::StoryRepository;
using Episodes = std::vector<std::shared_ptr<const IEpisode>>;

// Turns a shared pointer into a reference and throws on null, with a message such as "the story
// answer holds no chapter". The reference is valid only as long as the object the pointer holds,
// here the use case's output.
template <class T>
const T& Require(const std::shared_ptr<const T>& value, const char* what) {
    if (!value) {
        throw Platform::InvalidOperationException(std::string("the story answer holds no ") + what);
    }
    return *value;
}

// Finds the row whose code is exactly equal to the given one. The result refers into rows, so the
// vector must outlive it; callers keep theirs in a local variable for the whole conversion.
template <class Row>
const Row& ByCode(const std::vector<Row>& rows, const char* table, const std::string& code) {
    return ResourceRows::First(rows, table, "resource_code " + code,
                               [&](const Row& row) { return row.ResourceCode == code; });
}

// The script is found by the episode's own resource code, not by that of its chapter. An episode
// without a script row fails the list it belongs to.
std::string ScriptOf(const IEpisode& episode, const std::vector<Resource::StoryScript>& scripts) {
    return ByCode(scripts, "StoryScript", episode.ResourceCode().Value()).ScriptName;
}

// Used by all the episode records, so main, side, card and event episodes show their lock state by
// the same mapping.
Story::StoryData::LockState StateOf(const IEpisode& episode) {
    return Story::StoryStateExt::ConvertToStoryDataLockState(episode.State());
}

// The episodes of a list in the use case's order, each made by make from the episode and its script.
template <class Record, class Make>
Data::List<Record> EpisodeList(const Episodes& episodes, Platform::Sqlite::Database& resource, Make make) {
    // Scripts are read once per list, so make gets a ready script name and needs no access to the
    // database for it.
    const auto scripts = ResourceRows::All<Resource::StoryScript>(resource);
    Data::List<Record> list;
    for (const auto& each : episodes) {
        // A null episode fails the list instead of being dropped, so the result has exactly as
        // many records as the use case gave episodes.
        const auto& episode = Require(each, "episode");
        list.push_back(make(episode, ScriptOf(episode, scripts)));
    }
    return list;
}

// Card and event episodes need the same record without extra fields, so both converters below come
// here. Main and side stories have record types of their own and call EpisodeList directly.
Data::List<Story::StoryData> PlainEpisodes(const Episodes& episodes, Platform::Sqlite::Database& resource) {
    return EpisodeList<Story::StoryData>(episodes, resource, [](const IEpisode& episode, std::string script) {
        return std::make_shared<const Story::StoryData>(episode.Id().Value(), episode.EpisodeName().Value(),
                                                        StateOf(episode), episode.HasCharacterSong(),
                                                        episode.UnlockedInfo().Value(), std::move(script));
    });
}

// Chapters are listed whatever their status, with the status and the unlock text passed on for the
// screen to show.
Data::List<Story::ChapterData> ConvertChapters(
    const UseCase::Story::FetchMainStoryChapterUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto images = ResourceRows::All<Resource::StoryChapterImage>(resource);
    Data::List<Story::ChapterData> list;
    for (const auto& each : output.MainStoryChapters()) {
        const auto& chapter = Require(each, "chapter");
        // The picture row is required for locked chapters as well, so one chapter without a row
        // makes the whole chapter list fail.
        const auto& image = ByCode(images, "StoryChapterImage", chapter.ResourceCode().Value());
        list.push_back(std::make_shared<const Story::ChapterData>(
            chapter.Id().Value(), chapter.ChapterName().Value(), chapter.PlaceName().Value(),
            Story::StoryStateExt::Convert(chapter.Status()), chapter.UnlockedInfo().Value(),
            image.ChapterButton, image.ChapterBackGround));
    }
    return list;
}

Data::List<Story::MainStoryData> ConvertMainEpisodes(
    const UseCase::Story::FindEpisodesByChpterIdUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    return EpisodeList<Story::MainStoryData>(
        output.Episodes(), resource, [](const IEpisode& episode, std::string script) {
            // The last argument is true for full voice only; any other voice type gives false.
            return std::make_shared<const Story::MainStoryData>(
                episode.Id().Value(), episode.EpisodeName().Value(), StateOf(episode),
                episode.UnlockedInfo().Value(), std::move(script), episode.HasCharacterSong(),
                episode.VoiceType() == Domain::Story::VoiceType::Full);
        });
}

Data::List<Story::SideStoryData> ConvertSideEpisodes(
    const UseCase::Story::FindEpisodesByFighterIdUseCaseOutput& output,
    Platform::Sqlite::Database& resource) {
    // The lambda below captures this vector by reference. That works because EpisodeList calls it
    // before returning and does not keep it.
    const auto images = ResourceRows::All<Resource::StoryChapterImage>(resource);
    return EpisodeList<Story::SideStoryData>(
        output.Episodes(), resource, [&](const IEpisode& episode, std::string script) {
            // Here the chapter's code is used, while the script came from the episode's code.
            // Episodes of the same chapter therefore share one title picture but have different
            // scripts.
            const auto& image = ByCode(images, "StoryChapterImage", episode.ChapterResourceCode().Value());
            return std::make_shared<const Story::SideStoryData>(
                episode.Id().Value(), episode.EpisodeName().Value(), StateOf(episode),
                episode.HasCharacterSong(), episode.UnlockedInfo().Value(), std::move(script),
                episode.ChapterName().Value(), image.ChapterTitle);
        });
}

// Exists to unpack this use case's output type; the frame needs a converter that accepts exactly
// that type.
Data::List<Story::StoryData> ConvertCardEpisodes(
    const UseCase::Story::FindEpisodesByCardIdUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    return PlainEpisodes(output.Episodes(), resource);
}

// The same unpacking for the event use case, so a change in PlainEpisodes shows in both the card
// and the event lists.
Data::List<Story::StoryData> ConvertEventEpisodes(
    const UseCase::Story::FindEpisodesByEventIdUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    return PlainEpisodes(output.Episodes(), resource);
}

// One record per picture row of each fighter (none without a row), in the fighters' order.
template <class IsNew>
Data::List<Story::StoryFighterData> StoryFighters(
    const std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>& fighters,
    Platform::Sqlite::Database& resource, IsNew isNew) {
    // Unlike the other picture lookups, this one walks the rows itself, since no match is allowed
    // here and several matches all count.
    const auto images = ResourceRows::All<Resource::CharacterImage>(resource);
    Data::List<Story::StoryFighterData> list;
    for (const auto& each : fighters) {
        const auto& fighter = Require(each, "fighter");
        const std::int32_t id = fighter.Id().Value();
        // Asked once per fighter, before the rows are walked, so all records of one fighter carry
        // the same flag.
        const bool fresh = isNew(fighter.Id());
        // There is no break after a match. For fighters 3 and 5 and rows for 5, 3 and 3, the
        // result is two records for 3 followed by one for 5. Removing the second row for 3 would
        // leave one record each.
        for (const auto& image : images) {
            if (image.CharacterId == id) {
                list.push_back(std::make_shared<const Story::StoryFighterData>(
                    id, fighter.Name().Value(), fighter.FullName().Value(), fighter.Rank().Value(),
                    fighter.IsPartner(), fresh, image.CharaUpBody01Shadow, image.CharaUpFace));
            }
        }
    }
    return list;
}

// True if at least one chapter accepted by matches has the state New; an empty list gives false.
template <class Chapters, class Matches>
bool AnyNew(const Chapters& chapters, Matches matches) {
    return std::any_of(chapters.begin(), chapters.end(), [&](const auto& chapter) {
        // The order of the tests matters: the null check must come before the dereference, and
        // matches sees only real chapters. Null chapters are passed over, not reported.
        return chapter && matches(*chapter) && chapter->Status() == Domain::Story::State::New;
    });
}

// A fighter is marked new when one of their side story chapters is new. Chapters of other fighters
// have no effect on the mark.
Data::List<Story::StoryFighterData> ConvertSideFighters(
    const UseCase::Story::FetchPlayableFighterAndSideStoryChaptersUseCaseOutput& output,
    Platform::Sqlite::Database& resource) {
    const auto& chapters = output.Info().SideStoryChapters();
    return StoryFighters(output.Info().Fighters(), resource, [&](Domain::Fighter::FighterId id) {
        return AnyNew(chapters, [&](const Domain::Story::ISideStoryChapter& chapter) {
            return chapter.FighterId() == id;
        });
    });
}

// Works like the side story list, but a card chapter is tied to a fighter through its card, so the
// fighter's id is taken from there.
Data::List<Story::StoryFighterData> ConvertCardFighters(
    const UseCase::Story::FetchPlayableFighterUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto& chapters = output.Info().CardStoryChapters();
    return StoryFighters(output.Info().Fighters(), resource, [&](Domain::Fighter::FighterId id) {
        return AnyNew(chapters, [&](const Domain::Story::ICardStoryChapter& chapter) {
            return chapter.Card().FighterId() == id;
        });
    });
}

// Joins three lists on the card's id: the cards themselves, the album entries that tell whether
// the card is held, and the chapters that tell whether something is new. The order is that of the
// cards.
Data::List<Story::StoryCardData> ConvertCards(
    const UseCase::Story::FindCardStoryInfoByFighterIdUseCaseOutput& output,
    Platform::Sqlite::Database& resource) {
    const auto thumbnails = ResourceRows::All<Resource::CardThumbnailImage>(resource);
    Data::List<Story::StoryCardData> list;
    for (const auto& each : output.Cards()) {
        const auto& card = Require(each, "card");
        const Domain::Album::IAlbumCard* entry = nullptr;
        bool possessed = false;
        for (const auto& album : output.AlbumCards()) {
            // Null album entries are skipped, and the loop goes on after a match so that further
            // entries for the same card are seen.
            if (album && album->Id() == card.Id()) {
                // The first matching entry is kept for the record, while possession is true as
                // soon as any matching entry reports it.
                entry = entry ? entry : album.get();
                possessed = possessed || album->IsPossession();
            }
        }
        // This check also protects the code below: possessed can be true only if an entry was
        // found, so entry is not null from here on.
        if (!possessed) {
            continue;
        }
        // Narrower than the mark in the fighter list: only chapters of this very card count, so a
        // fighter can be marked new while some of their cards are not.
        const bool isNew =
            AnyNew(output.CardStoryChapters(), [&](const Domain::Story::ICardStoryChapter& chapter) {
                return chapter.Card().Id() == card.Id();
            });
        const std::string& code = card.ResourceCode().Value();
        // The return type is written out so that the lambda gives a reference to the row; with a
        // deduced type it would return a copy of the row.
        const auto thumbnail = [&](std::int32_t awakening) -> const Resource::CardThumbnailImage& {
            return ResourceRows::First(
                thumbnails, "CardThumbnailImage",
                "resource_code " + code + " awakening " + std::to_string(awakening),
                [&](const auto& row) { return row.ResourceCode == code && row.Awakening == awakening; });
        };
        // Both awakening rows, 0 and 1, are required even if the card is not awakened, because the
        // record always carries the icons and illustrations of both. A card with only row 0 fails
        // the list.
        const auto& before = thumbnail(0);
        const auto& after = thumbnail(1);
        // Level is always 1 here, and awakeningCount is just the album entry's yes or no as 1 or
        // 0, not a count of several steps.
        list.push_back(std::make_shared<const Story::StoryCardData>(Story::StoryCardData::Fields{
            .id = card.Id().Value(),
            .uid = static_cast<std::int64_t>(entry->Id().Value()),
            .crownName = card.Name().Value(),
            .rarity = Data::Card::CardExt::Convert(card.Rarity()),
            .level = 1,
            .awakeningCount = entry->IsAwakening() ? 1 : 0,
            .attribute = Data::Card::CardExt::Convert(card.Attribute()),
            .isNew = isNew,
            .beforeIconId = before.Icon,
            .afterIconId = after.Icon,
            .beforeIllustId = before.TransparentImage,
            .afterIllustId = after.TransparentImage,
        }));
    }
    return list;
}

// Builds one record per event, in the use case's order, from the event's own picture row and from
// the chapters that belong to it.
Data::List<Story::EventData> ConvertEvents(const UseCase::Story::FetchEventListUseCaseOutput& output,
                                           Platform::Sqlite::Database& resource) {
    const auto eventImages = ResourceRows::All<Resource::EventImage>(resource);
    const auto chapterImages = ResourceRows::All<Resource::StoryChapterImage>(resource);
    Data::List<Story::EventData> list;
    for (const auto& each : output.Events()) {
        const auto& event = Require(each, "event");
        // The event's own row is required even when it has no chapters; only the banner may be
        // missing.
        const auto& image = ByCode(eventImages, "EventImage", event.ResourceCode().Value());
        // The pointers borrow from the output's shared pointers, so they are valid during this
        // conversion and must not be stored in a record.
        std::vector<const Domain::Story::IEventStoryChapter*> chapters;
        for (const auto& chapter : output.EventStoryChapters()) {
            if (chapter && chapter->EventId() == event.Id()) {
                chapters.push_back(chapter.get());
            }
        }
        // The banner is the first chapter picture, in table order, of any of the event's chapters.
        std::string banner;
        // Without chapters the search could match no row and would fail the list, so it is skipped
        // and the banner stays empty. With chapters, at least one of them must have a row.
        if (!chapters.empty()) {
            banner = ResourceRows::First(
                         chapterImages, "StoryChapterImage",
                         "a chapter of event " + std::to_string(event.Id().Value()),
                         [&](const auto& row) {
                             // The table's order decides, not the chapters' order. If the chapters
                             // have the codes b and a, and the table lists a before b, the banner
                             // comes from row a.
                             return std::any_of(chapters.begin(), chapters.end(), [&](const auto* chapter) {
                                 return chapter->ResourceCode().Value() == row.ResourceCode;
                             });
                         })
                         .ChapterButton;
        }
        // One new chapter is enough to mark the event. Null chapters were already left out when
        // the vector was filled, so no check is needed here.
        const bool unread = std::any_of(chapters.begin(), chapters.end(), [](const auto* chapter) {
            return chapter->Status() == Domain::Story::State::New;
        });
        list.push_back(std::make_shared<const Story::EventData>(event.Id().Value(), std::move(banner),
                                                                image.EventTop, image.EventLogo, unread));
    }
    return list;
}

// Takes no database, unlike the other converters, which is why FinishNovel goes through Run and
// not RunWithResources.
std::shared_ptr<const Story::ResultData> ConvertFinish(
    const UseCase::Story::FinishNovelUseCaseOutput& output) {
    std::vector<std::string> unlocked;
    // The opened episodes become ready-made texts in the order the use case gave them; a null one
    // fails the result.
    for (const auto& episode : output.UnlockedEpisodes()) {
        unlocked.push_back(EpisodeText::Of(Require(episode, "opened episode")));
    }
    Data::List<Story::RewardData> rewards;
    // The read episode is needed only to describe rewards, so it is required only when there are
    // some. An answer without rewards may leave it null.
    if (!output.Rewards().Keys().empty()) {
        const auto& read = Require(output.ReadEpisode(), "read episode");
        // The kind of reward depends on both the read episode's part type and the key, while the
        // title is the episode's and so is the same for all the rewards of one reading.
        for (const auto& key : output.Rewards().Keys()) {
            rewards.push_back(std::make_shared<const Story::RewardData>(
                Story::PartTypeExt::Convert(read.PartType(), key),
                output.Rewards().At(key).Quantity().Value(), read.RewardTitle().Value()));
        }
        // Sorts by the numeric value of the type, so renumbering that enum changes the order on
        // screen. The sort must be stable to keep equal types in their given order: types 2, 1, 2
        // with quantities 5, 3, 7 become 1 with 3, then 2 with 5, then 2 with 7.
        std::stable_sort(rewards.begin(), rewards.end(), [](const auto& left, const auto& right) {
            return static_cast<std::int32_t>(left->Type()) < static_cast<std::int32_t>(right->Type());
        });
    }
    return std::make_shared<const Story::ResultData>(std::move(rewards), std::move(unlocked));
}

}  // namespace

// The pattern for all the methods below: the factory lambda captures nothing and asks for the
// repository when it is run, and the converter's parameter must be the output type of the use case
// made here.
Platform::Task<IStoryApi::Response<Data::List<Story::ChapterData>>> StoryApi::GetMainStoryChapterList() {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Story::FetchMainStoryChapterUseCase>(
                StoryRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertChapters);
}

// The chapter id travels in the protocol, not in the factory. Create runs before the frame is
// entered, so what it throws is not carried by the task.
Platform::Task<IStoryApi::Response<Data::List<Story::MainStoryData>>> StoryApi::GetMainStoryList(
    std::int32_t chapterId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Story::FindEpisodesByChpterIdUseCase>(
                StoryRepository::Instance());
        },
        UseCase::Story::FindEpisodesByChpterIdUseCase::FindEpisodesByChpterIdProtocol::Create(chapterId),
        &ConvertMainEpisodes);
}

// Needs both repositories, since the fighters come with the side story chapters that decide their
// new mark.
Platform::Task<IStoryApi::Response<Data::List<Story::StoryFighterData>>> StoryApi::GetSideStoryFighterList() {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Story::FetchPlayableFighterAndSideStoryChaptersUseCase>(
                Repository::FighterRepository::Instance(), StoryRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertSideFighters);
}

// The fighter id selects the episodes; their chapter names and title pictures are added by the
// converter, so the caller needs no second request for them.
Platform::Task<IStoryApi::Response<Data::List<Story::SideStoryData>>> StoryApi::GetSideStoryList(
    std::int32_t fighterId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Story::FindEpisodesByFighterIdUseCase>(
                StoryRepository::Instance());
        },
        UseCase::Story::FindEpisodesByFighterIdUseCase::FindEpisodesByFighterIdProtocol::Create(fighterId),
        &ConvertSideEpisodes);
}

// Returns the same record type as the side story fighter list, but the new mark is worked out from
// card chapters.
Platform::Task<IStoryApi::Response<Data::List<Story::StoryFighterData>>> StoryApi::GetCardStoryFighterList() {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Story::FetchPlayableFighterUseCase>(
                Repository::FighterRepository::Instance(), StoryRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertCardFighters);
}

// Three repositories feed this one answer, matching the three lists that ConvertCards joins.
Platform::Task<IStoryApi::Response<Data::List<Story::StoryCardData>>> StoryApi::GetCardStoryCardList(
    std::int32_t fighterId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Story::FindCardStoryInfoByFighterIdUseCase>(
                Repository::CardRepository::Instance(), Repository::AlbumRepository::Instance(),
                StoryRepository::Instance());
        },
        UseCase::Story::FindCardStoryInfoByFighterIdUseCase::FindCardStoryInfoByFighterIdProtocol::Create(
            fighterId),
        &ConvertCards);
}

Platform::Task<IStoryApi::Response<Data::List<Story::StoryData>>> StoryApi::GetCardStoryList(
    std::int32_t cardId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Story::FindEpisodesByCardIdUseCase>(StoryRepository::Instance());
        },
        UseCase::Story::FindEpisodesByCardIdUseCase::FindEpisodesByCardIdProtocol::Create(cardId),
        &ConvertCardEpisodes);
}

// Events and their story chapters arrive in one output, so the banner and the unread mark need no
// further call per event.
Platform::Task<IStoryApi::Response<Data::List<Story::EventData>>> StoryApi::GetEventStoryEventList() {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Story::FetchEventListUseCase>(
                Repository::EventRepository::Instance(), StoryRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertEvents);
}

Platform::Task<IStoryApi::Response<Data::List<Story::StoryData>>> StoryApi::GetEventStoryList(
    std::int32_t eventId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Story::FindEpisodesByEventIdUseCase>(
                StoryRepository::Instance());
        },
        UseCase::Story::FindEpisodesByEventIdUseCase::FindEpisodesByEventIdProtocol::Create(eventId),
        &ConvertEventEpisodes);
}

// The player's choices go into the protocol together with the story id, so they are part of the
// input of the use case and play no role in the conversion.
Platform::Task<IStoryApi::Response<std::shared_ptr<const Story::ResultData>>> StoryApi::FinishNovel(
    std::int32_t storyId, std::vector<Data::Story::ChoiceData> selectedChoiceList) {
    return FacadeFrame::Run(
        [] { return std::make_unique<UseCase::Story::FinishNovelUseCase>(StoryRepository::Instance()); },
        UseCase::Story::FinishNovelUseCase::FinishNovelProtocol::Create(storyId, selectedChoiceList),
        &ConvertFinish);
}

}  // namespace VRDA::Infrastructure::Api
