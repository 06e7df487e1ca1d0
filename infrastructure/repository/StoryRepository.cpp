/*
 * Serves story chapters and episodes by joining the master's stories with the server's activation
 * rows. Each story kind has a traits struct, and the Refresh template drives it: find the part,
 * request its list, join, build chapters and episodes, store both in the cache. The chapter
 * finders filter a newly refreshed list, whereas the lookups by one chapter id or one episode id
 * try the cache before refreshing. Read posts a finished story and, on a first reading, refreshes
 * the kinds it touched so that cached lookups can show the new states.
 */
#include "infrastructure/repository/StoryRepository.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "domain/story/ChapterFactory.h"
#include "domain/story/PartType.h"
#include "domain/story/State.h"
#include "domain/system/Result.h"
#include "infrastructure/db/component/EventEx.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/master/StoryChapter.h"
#include "infrastructure/db/master/StoryPart.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/net/endpoint/Story.h"
#include "infrastructure/protocol/Row/RewardRowExt.h"
#include "infrastructure/protocol/Story/StoryFinishPostRequest.h"
#include "infrastructure/protocol/Story/StroyFinishPostResponse.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/ServerCall.h"
#include "infrastructure/repository/cache/StoryCache.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace VRDA::Infrastructure::Repository {

namespace Story = Domain::Story;
namespace Messages = Networking::API::Protocol::Story;
namespace EndPoint = Networking::API::EndPoint;
using Domain::System::IResult;
using Domain::System::Result;
using Impl = StoryRepository::StoryRepositoryImpl;
using StorySet = DB::Component::StoryPartExt::StorySet;
using ActivateRow = Messages::StroyListGetResponse::ActivateGetResponse;
using EpisodePtr = Impl::EpisodePtr;

namespace {

// The kinds as the master's StoryType column numbers them. They must stay consecutive from MAIN to
// EVENT: StoryTypeOf accepts a type by testing that range, and its overload for domain part types
// reaches them by adding one.
constexpr std::int32_t MAIN = 1;
constexpr std::int32_t SIDE = 2;
constexpr std::int32_t CARD = 3;
constexpr std::int32_t EVENT = 4;

// One story of the part with one reply row about it; the row is null for a story no row names.
struct Pair {
    // Neither pointer owns anything: one points into the vector of story sets, the other into the
    // reply's rows. Both vectors must stay alive and unchanged for as long as the pairs are used.
    const StorySet* set;
    const ActivateRow* row;
};

// A row alone is not enough: a story id of 0 in it counts as locked too. EpisodeState and
// ChapterState both rely on this test before they read the row.
bool IsUnlocked(const Pair& pair) {
    return pair.row != nullptr && pair.row->StoryId != 0;
}

// Three outcomes: no usable row gives Unopened, a row without FinishAt gives New, and a row with
// FinishAt gives Read.
Story::State EpisodeState(const Pair& pair) {
    if (!IsUnlocked(pair)) {
        return Story::State::Unopened;
    }
    return pair.row->FinishAt ? Story::State::Read : Story::State::New;
}

// New while an unlocked episode is unread, Read once every unlocked one is, Unopened without any.
Story::State ChapterState(const std::vector<Pair>& pairs) {
    // Locked episodes are skipped and do not hold a chapter back. Read, locked, read gives Read;
    // read, unread gives New at the second pair; locked, locked leaves the flag false and gives
    // Unopened.
    bool anyUnlocked = false;
    for (const Pair& pair : pairs) {
        if (IsUnlocked(pair)) {
            if (!pair.row->FinishAt) {
                return Story::State::New;
            }
            anyUnlocked = true;
        }
    }
    return anyUnlocked ? Story::State::Read : Story::State::Unopened;
}

// The part's stories in master order, each with every reply row about it in reply order, or with
// none; rows about other stories are dropped.
std::vector<Pair> JoinResponseAndMaster(const std::vector<ActivateRow>& rows, std::int32_t storyPartId,
                                        const std::vector<StorySet>& sets) {
    // Indexes the rows by story id so that each master story finds its rows without scanning the
    // whole reply. Rows keep their reply order within one story because they are appended in turn.
    std::unordered_map<std::int32_t, std::vector<const ActivateRow*>> byStory;
    byStory.reserve(rows.size());
    for (const ActivateRow& row : rows) {
        byStory[row.StoryId].push_back(&row);
    }
    std::vector<Pair> pairs;
    // The reservation is a first estimate: a story with several rows adds several pairs, so the
    // result can outgrow the number of sets.
    pairs.reserve(sets.size());
    for (const StorySet& set : sets) {
        if (set.Part()->StoryPartId != storyPartId) {
            continue;
        }
        // Stories 11 and 12 with rows for 12, 30, 11, 12 give four steps of lookup but three
        // pairs: 11 with its row, then 12 with its first row and 12 with its second. The row for
        // 30 is not looked up by any story and drops out.
        const auto found = byStory.find(set.Story()->StoryId);
        if (found == byStory.end()) {
            pairs.push_back({&set, nullptr});
            continue;
        }
        for (const ActivateRow* row : found->second) {
            pairs.push_back({&set, row});
        }
    }
    return pairs;
}

// What a kind's Build needs for one chapter. The set is the chapter's first story and supplies the
// unlock text. Set and chapter are references into master data, so the struct is meant to be
// consumed within the call; only the episode ids are its own, ready to be moved out.
struct ChapterInput {
    const StorySet& set;
    const DB::Master::StoryChapter& chapter;
    Story::State state;
    std::vector<Story::EpisodeId> episodes;
};

// One of four traits structs that BuildRecord and Refresh take as Kind. Each must offer StoryType
// to find the master part, Record for the result with its chapters and episodes, and a Build with
// this same signature, even where the master handle goes unused.
struct MainKind {
    static constexpr std::int32_t StoryType = MAIN;
    using Chapter = Story::IMainStoryChapter;
    using Record = Impl::RefreshMainStoryChapterResult;
    // The input is taken by value so that its episode ids can be moved into the chapter. The
    // chapter number is used twice, as the number and as the sort sequence.
    static std::shared_ptr<const Chapter> Build(ChapterInput in, const DB::DatabaseHandle&) {
        return Story::ChapterFactory::CreateMainStoryChapter(
            Story::ChapterId(in.chapter.StoryChapterId), Story::ChapterNumber(in.chapter.Chapter),
            Story::PlaceName(in.chapter.PlaceName), in.state, Story::UnlockedInfo(in.set.GetUnlockText()),
            Story::ChapterName(in.chapter.Caption), std::move(in.episodes), Story::Seq(in.chapter.Chapter),
            Domain::ResourceCode(in.chapter.ResourceCode));
    }
};

// Differs from the main kind in what identifies the chapter's subject: the fighter's id takes the
// place of the name of a location.
struct SideKind {
    static constexpr std::int32_t StoryType = SIDE;
    using Chapter = Story::ISideStoryChapter;
    using Record = Impl::RefreshSideStoryChapterResult;
    static std::shared_ptr<const Chapter> Build(ChapterInput in, const DB::DatabaseHandle&) {
        return Story::ChapterFactory::CreateSideStoryChapter(
            Story::ChapterId(in.chapter.StoryChapterId), Story::ChapterNumber(in.chapter.Chapter),
            Domain::Fighter::FighterId(in.chapter.FighterId), in.state,
            Story::UnlockedInfo(in.set.GetUnlockText()), Story::ChapterName(in.chapter.Caption),
            std::move(in.episodes), Story::Seq(in.chapter.Chapter),
            Domain::ResourceCode(in.chapter.ResourceCode));
    }
};

// A card chapter is tied to a card and its fighter together, which the finders by card and by
// fighter filter on. It carries no chapter number of its own; the master's number goes in as the
// sequence alone.
struct CardKind {
    static constexpr std::int32_t StoryType = CARD;
    using Chapter = Story::ICardStoryChapter;
    using Record = Impl::RefreshCardStoryChapterResult;
    static std::shared_ptr<const Chapter> Build(ChapterInput in, const DB::DatabaseHandle&) {
        return Story::ChapterFactory::CreateCardStoryChapter(
            Story::ChapterId(in.chapter.StoryChapterId),
            Story::Card(Domain::Card::CardId(in.chapter.CardId),
                        Domain::Fighter::FighterId(in.chapter.FighterId)),
            in.state, Story::UnlockedInfo(in.set.GetUnlockText()), Story::ChapterName(in.chapter.Caption),
            std::move(in.episodes), Story::Seq(in.chapter.Chapter),
            Domain::ResourceCode(in.chapter.ResourceCode));
    }
};

// The kind whose Build reads further master data: the chapter row does not supply the event id, so
// the event is found through the chapter id it points to.
struct EventKind {
    static constexpr std::int32_t StoryType = EVENT;
    using Chapter = Story::IEventStoryChapter;
    using Record = Impl::RefreshEventStoryChapterResult;
    static std::shared_ptr<const Chapter> Build(ChapterInput in, const DB::DatabaseHandle& master) {
        const auto events = DB::Component::EventEx::FetchEvents(master);
        const auto event = std::find_if(events->begin(), events->end(), [&](const auto& each) {
            return each->StoryChapterId == in.chapter.StoryChapterId;
        });
        // Throwing here ends the whole build. In Refresh that happens before the first Store, so
        // one chapter without an event keeps the entire list out of the cache.
        if (event == events->end()) {
            throw Platform::InvalidOperationException(
                "event story chapter " + std::to_string(in.chapter.StoryChapterId) + " has no event");
        }
        return Story::ChapterFactory::CreateEventStoryChapter(
            Story::ChapterId(in.chapter.StoryChapterId), Story::ChapterNumber(in.chapter.Chapter),
            Domain::Event::EventId((*event)->EventId), Domain::Fighter::FighterId(in.chapter.FighterId),
            in.state, Story::UnlockedInfo(in.set.GetUnlockText()), Story::ChapterName(in.chapter.Caption),
            std::move(in.episodes), Story::Seq(in.chapter.Chapter),
            Domain::ResourceCode(in.chapter.ResourceCode));
    }
};

// The join's pairs grouped by chapter (groups in the order of their first pair) into chapters, and
// one episode per pair.
template <class Kind>
typename Kind::Record BuildRecord(const std::vector<ActivateRow>& rows, std::int32_t storyPartId,
                                  const std::vector<StorySet>& sets, const DB::DatabaseHandle& master) {
    const std::vector<Pair> pairs = JoinResponseAndMaster(rows, storyPartId, sets);
    std::vector<std::vector<Pair>> groups;
    // Maps a chapter id to its position in groups, so stories of one chapter are collected even
    // when other chapters' stories lie between them.
    std::unordered_map<std::int32_t, std::size_t> groupOf;
    for (const Pair& pair : pairs) {
        const std::int32_t chapterId = pair.set->Chapter()->StoryChapterId;
        // The current size is the index a new group will get, and it is ignored when the chapter
        // is known. Chapter ids 7, 7, 9, 7 land in groups 0, 0, 1, 0.
        const auto [found, added] = groupOf.try_emplace(chapterId, groups.size());
        if (added) {
            groups.emplace_back();
        }
        groups[found->second].push_back(pair);
    }
    typename Kind::Record record;
    record.chapters.reserve(groups.size());
    for (const auto& group : groups) {
        std::vector<Story::EpisodeId> episodes;
        episodes.reserve(group.size());
        for (const Pair& pair : group) {
            // A story without a row contributes the id 0 instead of its master id. A chapter of
            // stories 21 and 22 where the reply names just 21 gets the ids 21, 0, so the count
            // still shows how many episodes there are.
            episodes.emplace_back(pair.row ? pair.row->StoryId : 0);
        }
        // A group is created right before its first pair is added, so front always exists. Chapter
        // data, unlock text and resource code are taken from this first story's set.
        const StorySet& first = *group.front().set;
        record.chapters.push_back(Kind::Build(
            ChapterInput{first, *first.Chapter(), ChapterState(group), std::move(episodes)}, master));
    }
    // The episodes run over the ungrouped pairs, so they follow the join's order and not the
    // chapters'. Locked stories are included, with the state Unopened.
    record.episodes.reserve(pairs.size());
    for (const Pair& pair : pairs) {
        record.episodes.push_back(pair.set->ConvertEpisode(EpisodeState(pair)));
    }
    return record;
}

// The master part type of a story set, as a refresh kind.
std::int32_t StoryTypeOf(const StorySet& set) {
    const std::int32_t type = set.Part()->StoryType;
    // The range test replaces a list of cases, and it guards the switch in RefreshEpisodesOf
    // against a part type that has no refresh.
    if (type < MAIN || type > EVENT) {
        throw Platform::InvalidOperationException("story part " + std::to_string(set.Part()->StoryPartId) +
                                                  " is of no known kind");
    }
    return type;
}

// Domain part types count one below the kinds used here: value 0 becomes MAIN (1) and value 3
// becomes EVENT (4).
std::int32_t StoryTypeOf(Story::PartType::IType partType) {
    return Story::PartType::Value(partType) + 1;
}

// Keeps the order of the input and copies the shared pointers, not the chapters. The predicate
// receives the chapter itself, so it must not be handed a null entry.
template <class Chapter, class Pred>
std::vector<std::shared_ptr<const Chapter>> Where(const std::vector<std::shared_ptr<const Chapter>>& chapters,
                                                  Pred pred) {
    std::vector<std::shared_ptr<const Chapter>> chosen;
    for (const auto& chapter : chapters) {
        if (pred(*chapter)) {
            chosen.push_back(chapter);
        }
    }
    return chosen;
}

// Both arguments deduce the same T, so a raw number from the master has to be wrapped in the
// matching id type before the call. The search is linear.
template <class T>
bool Contains(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Carries an error over to another result type. To be called only once a failure is established,
// since AsFailure is dereferenced without a test.
template <class Record, class T>
IResult<Record> Failed(const IResult<T>& result) {
    return Result::Failure<Record>(*result.AsFailure());
}

}  // namespace

Impl::RefreshMainStoryChapterResult Impl::BuildMainStoryChapters(const ListReply& reply,
                                                                 std::int32_t storyPartId,
                                                                 const DB::DatabaseHandle& master) {
    // Builds from a reply the caller already has, without a request and without touching the
    // cache. A missing list is an error here, as it is in Refresh; an empty list is valid and
    // gives chapters that are all Unopened.
    if (!reply.Activates) {
        throw Platform::InvalidOperationException("the story list reply has no activates");
    }
    return BuildRecord<MainKind>(*reply.Activates, storyPartId,
                                 *DB::Component::StoryPartExt::FetchStorySets(master), master);
}

// The shared refresh behind all four kinds. The steps depend on each other: the master yields the
// part id, the part id the request, and the reply together with the same story sets the record.
// Episodes and chapters reach the cache only after the whole record has been built.
template <class Kind>
Platform::Task<IResult<typename Kind::Record>> Impl::Refresh() {
    using Record = typename Kind::Record;
    auto opening = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await opening;
    const auto sets = DB::Component::StoryPartExt::FetchStorySets(master);
    // The first story set of this kind decides the part id, and the request and the join both work
    // on that one part.
    const auto part = std::find_if(sets->begin(), sets->end(), [](const StorySet& set) {
        return set.Part()->StoryType == Kind::StoryType;
    });
    if (part == sets->end()) {
        throw Platform::InvalidOperationException("the master data has no story part of type " +
                                                  std::to_string(Kind::StoryType));
    }
    const std::int32_t storyPartId = part->Part()->StoryPartId;
    auto sent = ServerCall::Get<ListReply>(m_httpClient, EndPoint::Story::List(std::to_string(storyPartId)));
    const IResult<ListReply> reply = co_await sent;
    if (reply.IsFailure()) {
        co_return Failed<Record>(reply);
    }
    const auto& activates = reply.AsSuccess()->Result().Activates;
    // No list at all is treated as a broken reply and throws, so it cannot pass for a player with
    // nothing unlocked, which is what an empty list means.
    if (!activates) {
        throw Platform::InvalidOperationException("the story list reply of part " +
                                                  std::to_string(storyPartId) + " has no activates");
    }
    Record record = BuildRecord<Kind>(*activates, storyPartId, *sets, master);
    // Chapters go in before episodes, and either failure becomes the answer. When the append
    // fails, the chapters have already been stored, so a failed refresh does not mean an untouched
    // cache.
    auto storing = m_cache.Store(record.chapters);
    const auto stored = co_await storing;
    if (stored.IsFailure()) {
        co_return Failed<Record>(stored);
    }
    auto appending = m_cache.Append(record.episodes);
    const auto appended = co_await appending;
    if (appended.IsFailure()) {
        co_return Failed<Record>(appended);
    }
    co_return Result::Success(std::move(record));
}

// This and the next three only choose the kind. They are not coroutines themselves and pass on the
// task that Refresh returns.
Platform::Task<IResult<Impl::RefreshMainStoryChapterResult>> Impl::RefreshMainStoryChapter() {
    return Refresh<MainKind>();
}
Platform::Task<IResult<Impl::RefreshSideStoryChapterResult>> Impl::RefreshSideStoryChapter() {
    return Refresh<SideKind>();
}
Platform::Task<IResult<Impl::RefreshCardStoryChapterResult>> Impl::RefreshCardStoryChapter() {
    return Refresh<CardKind>();
}
Platform::Task<IResult<Impl::RefreshEventStoryChapterResult>> Impl::RefreshEventStoryChapter() {
    return Refresh<EventKind>();
}

// Maps a kind known at run time to its compile-time refresh and keeps the episodes alone. The four
// records are different types, which is why each case has its own locals and unwraps its own
// result. Since the refresh also fills the cache, callers get that effect as well.
Platform::Task<IResult<std::vector<EpisodePtr>>> Impl::RefreshEpisodesOf(std::int32_t storyType) {
    using Episodes = std::vector<EpisodePtr>;
    switch (storyType) {
        case MAIN: {
            auto refreshing = RefreshMainStoryChapter();
            const auto refreshed = co_await refreshing;
            co_return refreshed.IsFailure() ? Failed<Episodes>(refreshed)
                                            : Result::Success(refreshed.AsSuccess()->Result().episodes);
        }
        case SIDE: {
            auto refreshing = RefreshSideStoryChapter();
            const auto refreshed = co_await refreshing;
            co_return refreshed.IsFailure() ? Failed<Episodes>(refreshed)
                                            : Result::Success(refreshed.AsSuccess()->Result().episodes);
        }
        case CARD: {
            auto refreshing = RefreshCardStoryChapter();
            const auto refreshed = co_await refreshing;
            co_return refreshed.IsFailure() ? Failed<Episodes>(refreshed)
                                            : Result::Success(refreshed.AsSuccess()->Result().episodes);
        }
        case EVENT: {
            auto refreshing = RefreshEventStoryChapter();
            const auto refreshed = co_await refreshing;
            co_return refreshed.IsFailure() ? Failed<Episodes>(refreshed)
                                            : Result::Success(refreshed.AsSuccess()->Result().episodes);
        }
        default:
            throw Platform::InvalidOperationException("no story kind " + std::to_string(storyType));
    }
}

Platform::Task<IResult<Story::FetchAllMainStoryChaptersResult>> Impl::FetchAllMainStoryChapters() {
    // The cache is not consulted for chapters: a refresh runs on every call, and its failure is
    // answered even if an earlier list was stored.
    auto refreshing = RefreshMainStoryChapter();
    const auto refreshed = co_await refreshing;
    if (refreshed.IsFailure()) {
        co_return Failed<Story::FetchAllMainStoryChaptersResult>(refreshed);
    }
    Story::FetchAllMainStoryChaptersResult result;
    result.SetMainStoryChapters(refreshed.AsSuccess()->Result().chapters);
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Story::FindSideStoryChaptersByFighterIdResult>> Impl::FindSideStoryChaptersByFighterId(
    Domain::Fighter::FighterId id) {
    auto refreshing = RefreshSideStoryChapter();
    const auto refreshed = co_await refreshing;
    if (refreshed.IsFailure()) {
        co_return Failed<Story::FindSideStoryChaptersByFighterIdResult>(refreshed);
    }
    Story::FindSideStoryChaptersByFighterIdResult result;
    // The predicate captures the id by reference. That holds across the await because a coroutine
    // keeps its by-value parameters in its own frame.
    result.SetSideStoryChapters(
        Where(refreshed.AsSuccess()->Result().chapters,
              [&](const Story::ISideStoryChapter& c) { return c.FighterId() == id; }));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Story::FindSideStoryChaptersByFighterIdsResult>>
Impl::FindSideStoryChaptersByFighterIds(std::vector<Domain::Fighter::FighterId> ids) {
    auto refreshing = RefreshSideStoryChapter();
    const auto refreshed = co_await refreshing;
    if (refreshed.IsFailure()) {
        co_return Failed<Story::FindSideStoryChaptersByFighterIdsResult>(refreshed);
    }
    Story::FindSideStoryChaptersByFighterIdsResult result;
    // The filter runs over the chapters, not over the ids, so a repeated id does not repeat a
    // chapter and the result follows the refreshed order. An empty id list still refreshes and
    // then matches nothing.
    result.SetSideStoryChapters(
        Where(refreshed.AsSuccess()->Result().chapters,
              [&](const Story::ISideStoryChapter& c) { return Contains(ids, c.FighterId()); }));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Story::FindEventStoryChaptersByEventIdsResult>> Impl::FindEventStoryChaptersByEventIds(
    std::vector<Domain::Event::EventId> ids) {
    // With no events asked for, the answer is an empty list before either the master or the server
    // is used.
    if (ids.empty()) {
        co_return Result::Success(Story::FindEventStoryChaptersByEventIdsResult());
    }
    auto opening = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await opening;
    // The request names events, but the comparison below is made on chapter ids, so the ids are
    // translated through the master first. An event id the master lacks simply adds nothing, and
    // the result may be shorter than the list asked for.
    std::vector<Story::ChapterId> chapterIds;
    for (const auto& event : *DB::Component::EventEx::FetchEvents(master)) {
        if (Contains(ids, Domain::Event::EventId(event->EventId))) {
            chapterIds.emplace_back(event->StoryChapterId);
        }
    }
    auto refreshing = RefreshEventStoryChapter();
    const auto refreshed = co_await refreshing;
    if (refreshed.IsFailure()) {
        co_return Failed<Story::FindEventStoryChaptersByEventIdsResult>(refreshed);
    }
    Story::FindEventStoryChaptersByEventIdsResult result;
    result.SetEventStoryChapters(
        Where(refreshed.AsSuccess()->Result().chapters,
              [&](const Story::IEventStoryChapter& c) { return Contains(chapterIds, c.Id()); }));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Story::FindCardStoryChaptersByCardIdResult>> Impl::FindCardStoryChaptersByCardId(
    Domain::Card::CardId id) {
    auto refreshing = RefreshCardStoryChapter();
    const auto refreshed = co_await refreshing;
    if (refreshed.IsFailure()) {
        co_return Failed<Story::FindCardStoryChaptersByCardIdResult>(refreshed);
    }
    Story::FindCardStoryChaptersByCardIdResult result;
    // The card id sits inside the chapter's Card value, next to the fighter id that the following
    // two finders compare.
    result.SetCardStoryChapters(
        Where(refreshed.AsSuccess()->Result().chapters,
              [&](const Story::ICardStoryChapter& c) { return c.Card().Id() == id; }));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Story::FindCardStoryChaptersByFighterIdResult>> Impl::FindCardStoryChaptersByFighterId(
    Domain::Fighter::FighterId id) {
    auto refreshing = RefreshCardStoryChapter();
    const auto refreshed = co_await refreshing;
    if (refreshed.IsFailure()) {
        co_return Failed<Story::FindCardStoryChaptersByFighterIdResult>(refreshed);
    }
    Story::FindCardStoryChaptersByFighterIdResult result;
    // One fighter can have several cards, so this may gather chapters of different cards, in the
    // refreshed order.
    result.SetCardStoryChapters(
        Where(refreshed.AsSuccess()->Result().chapters,
              [&](const Story::ICardStoryChapter& c) { return c.Card().FighterId() == id; }));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Story::FindCardStoryChaptersByFighterIdsResult>>
Impl::FindCardStoryChaptersByFighterIds(std::vector<Domain::Fighter::FighterId> ids) {
    auto refreshing = RefreshCardStoryChapter();
    const auto refreshed = co_await refreshing;
    if (refreshed.IsFailure()) {
        co_return Failed<Story::FindCardStoryChaptersByFighterIdsResult>(refreshed);
    }
    Story::FindCardStoryChaptersByFighterIdsResult result;
    // Same rule as for side stories: ids select chapters, and neither their order nor repeats
    // among them show in the result.
    result.SetCardStoryChapters(
        Where(refreshed.AsSuccess()->Result().chapters,
              [&](const Story::ICardStoryChapter& c) { return Contains(ids, c.Card().FighterId()); }));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Story::FindEpisodesByChapterIdResult>> Impl::FindEpisodesByChapterId(
    Story::ChapterId id) {
    auto looking = m_cache.FindEpisodesByChapterId(id);
    const auto cached = co_await looking;
    // A failure of the cache lookup, whatever its reason, is treated as a miss and leads to a
    // refresh; it is not reported to the caller.
    if (const auto* hit = cached.AsSuccess()) {
        Story::FindEpisodesByChapterIdResult result;
        result.SetEpisodes(hit->Result().Episodes());
        co_return Result::Success(std::move(result));
    }
    auto opening = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await opening;
    const auto sets = DB::Component::StoryPartExt::FetchStorySets(master);
    // One story of the chapter is enough, as it is needed just to learn which kind to refresh. A
    // chapter id with no story in the master has no kind and therefore throws.
    const auto set = std::find_if(sets->begin(), sets->end(), [&](const StorySet& each) {
        return each.Chapter()->StoryChapterId == id.Value();
    });
    if (set == sets->end()) {
        throw Platform::InvalidOperationException("no master story chapter " + std::to_string(id.Value()));
    }
    auto refreshing = RefreshEpisodesOf(StoryTypeOf(*set));
    const auto refreshed = co_await refreshing;
    if (refreshed.IsFailure()) {
        co_return Failed<Story::FindEpisodesByChapterIdResult>(refreshed);
    }
    std::vector<EpisodePtr> episodes;
    // The refresh brings the episodes of the whole part, so they are narrowed to the chapter here.
    // If none belongs to it, the answer is a success with an empty list.
    for (const auto& episode : refreshed.AsSuccess()->Result()) {
        if (episode->ChapterId() == id) {
            episodes.push_back(episode);
        }
    }
    Story::FindEpisodesByChapterIdResult result;
    result.SetEpisodes(std::move(episodes));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Story::FindEpisodesByChapterIdsResult>> Impl::FindEpisodesByChapterIds(
    std::vector<Story::ChapterId> ids) {
    // A fighter or card without chapters of this kind has no episodes: an empty list, with no kind
    // to refresh, not a chapter the master lacks.
    if (ids.empty()) {
        co_return Result::Success(Story::FindEpisodesByChapterIdsResult());
    }
    auto opening = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await opening;
    const auto sets = DB::Component::StoryPartExt::FetchStorySets(master);
    // Holds pointers into the story sets, which stay valid because sets lives in this coroutine
    // until it ends.
    std::vector<const StorySet*> selected;
    for (const StorySet& set : *sets) {
        if (Contains(ids, Story::ChapterId(set.Chapter()->StoryChapterId))) {
            selected.push_back(&set);
        }
    }
    // Throws only when not one id is known. If chapters 7 and 99 are asked for and the master
    // holds just 7, the call goes on and 99 has no effect.
    if (selected.empty()) {
        throw Platform::InvalidOperationException("no master story of the chapters asked for");
    }
    // A single refresh covers a single kind, so the ids may not mix kinds; episodes of a second
    // kind would otherwise be missing without notice. The first selected story sets the kind that
    // the others must match.
    const std::int32_t storyType = selected.front()->Part()->StoryType;
    for (const StorySet* set : selected) {
        if (set->Part()->StoryType != storyType) {
            throw Platform::InvalidOperationException("Need ids is same story type.");
        }
    }
    auto refreshing = RefreshEpisodesOf(StoryTypeOf(*selected.front()));
    const auto refreshed = co_await refreshing;
    if (refreshed.IsFailure()) {
        co_return Failed<Story::FindEpisodesByChapterIdsResult>(refreshed);
    }
    std::vector<EpisodePtr> episodes;
    // Episodes come in the refreshed order, not in the order of the ids, and a repeated id does
    // not repeat them.
    for (const auto& episode : refreshed.AsSuccess()->Result()) {
        if (Contains(ids, episode->ChapterId())) {
            episodes.push_back(episode);
        }
    }
    Story::FindEpisodesByChapterIdsResult result;
    result.SetEpisodes(std::move(episodes));
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Story::FindEpisodesByEventIdResult>> Impl::FindEpisodesByEventId(
    Domain::Event::EventId id) {
    // Its answer is not read: the lookup below refreshes the event kind again.
    auto refreshing = RefreshEventStoryChapter();
    co_await refreshing;
    auto opening = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await opening;
    std::vector<Story::ChapterId> chapterIds;
    for (const auto& event : *DB::Component::EventEx::FetchEvents(master)) {
        if (event->EventId == id.Value()) {
            chapterIds.emplace_back(event->StoryChapterId);
        }
    }
    // This test has to come before the call below, which answers an empty id list with an empty
    // success; an unknown event would then look like one without episodes.
    if (chapterIds.empty()) {
        throw Platform::InvalidOperationException("no master event " + std::to_string(id.Value()));
    }
    auto finding = FindEpisodesByChapterIds(std::move(chapterIds));
    const auto found = co_await finding;
    if (found.IsFailure()) {
        co_return Failed<Story::FindEpisodesByEventIdResult>(found);
    }
    Story::FindEpisodesByEventIdResult result;
    result.SetEpisodes(found.AsSuccess()->Result().Episodes());
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<EpisodePtr>> Impl::FindEpisodeByEpisodeId(Story::EpisodeId id) {
    auto looking = m_cache.FindEpisodeByEpisodeId(id);
    const auto cached = co_await looking;
    // The cached result is returned as it stands. A failed lookup of whatever kind goes on to the
    // refresh.
    if (cached.IsSuccess()) {
        co_return cached;
    }
    auto opening = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await opening;
    const auto sets = DB::Component::StoryPartExt::FetchStorySets(master);
    // The story's set is used to find its kind. An id the master does not hold throws here, before
    // a request is made.
    const auto set = std::find_if(sets->begin(), sets->end(),
                                  [&](const StorySet& each) { return each.Story()->StoryId == id.Value(); });
    if (set == sets->end()) {
        throw Platform::InvalidOperationException("no master story " + std::to_string(id.Value()));
    }
    auto refreshing = RefreshEpisodesOf(StoryTypeOf(*set));
    const auto refreshed = co_await refreshing;
    if (refreshed.IsFailure()) {
        co_return Failed<EpisodePtr>(refreshed);
    }
    // Locked stories are among the refreshed episodes too, so the episode found may well be
    // Unopened; being found does not mean being unlocked.
    for (const auto& episode : refreshed.AsSuccess()->Result()) {
        if (episode->Id() == id) {
            co_return Result::Success(episode);
        }
    }
    throw Platform::InvalidOperationException("the refreshed story part has no episode " +
                                              std::to_string(id.Value()));
}

// Used by Read once the server has accepted a reading. Failures and exceptions are both logged and
// swallowed, because a refresh that goes wrong must not turn a recorded reading into an error for
// the caller.
Platform::Task<void> Impl::RefreshQuietly(std::int32_t storyType) {
    try {
        auto refreshing = RefreshEpisodesOf(storyType);
        const auto refreshed = co_await refreshing;
        if (const auto* failure = refreshed.AsFailure()) {
            Platform::Log::Warning("the story refresh of kind " + std::to_string(storyType) +
                                   " after a reading failed with " +
                                   std::to_string(failure->ErrorCode().Value()));
        }
    } catch (...) {
        // Catches exceptions of every type, such as those for an unknown kind or an event chapter
        // without event. The current exception can be described only inside this handler.
        Platform::Log::Warning(
            "the story refresh of kind " + std::to_string(storyType) +
            " after a reading broke: " + Platform::DescribeException(std::current_exception()));
    }
}

// Reports a finished story with the choices made in it. A failed post is the answer at once; after
// a successful one, problems with single unlocks, known reward errors and refreshes are logged and
// the reading still succeeds.
Platform::Task<IResult<Story::ReadResult>> Impl::Read(EpisodePtr episode, std::vector<Choice> choices) {
    Messages::StoryFinishPostRequest request;
    request.StoryId = episode->Id().Value();
    std::vector<Messages::StoryFinishPostRequest::ChoicePostRequest> made;
    for (const auto& [group, choice] : choices) {
        made.push_back({group.Value(), choice.Value()});
    }
    request.Choices = std::move(made);
    auto sent =
        ServerCall::Post<Messages::StroyFinishPostResponse>(m_httpClient, EndPoint::Story::Finish, request);
    const IResult<Messages::StroyFinishPostResponse> reply = co_await sent;
    if (reply.IsFailure()) {
        co_return Failed<Story::ReadResult>(reply);
    }
    // Refers into reply, which stays in the coroutine's frame, so the reference survives the
    // awaits further down.
    const Messages::StroyFinishPostResponse& finish = reply.AsSuccess()->Result();
    Story::ReadResult result;
    result.SetReadEpisode(episode);
    // A repeated reading ends here: the result holds the episode alone, without unlocks or
    // rewards, and no kind is refreshed.
    if (finish.IsFirstTime == 0) {
        co_return Result::Success(std::move(result));
    }

    // The server has recorded the reading: what the master data cannot show is logged and left out.
    auto opening = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await opening;
    const auto sets = DB::Component::StoryPartExt::FetchStorySets(master);
    std::vector<EpisodePtr> unlocked;
    for (const auto& story :
         finish.Stories.value_or(std::vector<Messages::StroyFinishPostResponse::StoryPostResponse>{})) {
        const auto set = std::find_if(sets->begin(), sets->end(), [&](const StorySet& each) {
            return each.Story()->StoryId == story.StoryId;
        });
        // One unknown story is skipped and the others are still reported. An absent list of
        // stories reads as empty and gives no unlocks.
        if (set == sets->end()) {
            Platform::Log::Warning("reading story " + std::to_string(request.StoryId) + " unlocked story " +
                                   std::to_string(story.StoryId) + ", which the master data does not hold");
            continue;
        }
        // The server names just the story ids. Their episodes are made from the master with the
        // state New, as nothing here has read them yet.
        unlocked.push_back(set->ConvertEpisode(Story::State::New));
    }
    Story::ReadResult::RewardMap rewards;
    // Pairs each reward type with the address of its optional row, so one loop handles all three
    // without copying rows. The first dereference reaches the optional, the second the row in it.
    for (const auto& [type, row] : {std::pair{Story::RewardType::ChapterReward, &finish.StoryChapterReward},
                                    std::pair{Story::RewardType::StoryReward, &finish.StoryReward},
                                    std::pair{Story::RewardType::EndingReward, &finish.EndingReward}}) {
        if (!*row) {
            continue;
        }
        // The try block surrounds a single reward, so one that cannot be converted does not cost
        // the player's result the other two. Exceptions not derived from Platform::Exception still
        // leave Read.
        try {
            rewards.Add(type, Networking::API::Protocol::Row::RewardRowExt::Convert(**row));
        } catch (const Platform::Exception&) {
            Platform::Log::Warning("reading story " + std::to_string(request.StoryId) +
                                   " granted a reward of no known kind: " +
                                   Platform::DescribeException(std::current_exception()));
        }
    }
    // Copied and not moved, because the loop below still looks through the unlocked episodes.
    result.SetUnlockedEpisodes(unlocked);
    result.SetRewards(std::move(rewards));

    // Refreshes each concerned kind once, one after the other. A main story that unlocks two card
    // stories refreshes MAIN and CARD and leaves SIDE and EVENT alone. Without this, the
    // cache-first lookups could keep answering with states from before the reading.
    for (const std::int32_t kind : {MAIN, SIDE, CARD, EVENT}) {
        const bool concerned = StoryTypeOf(episode->PartType()) == kind ||
                               std::any_of(unlocked.begin(), unlocked.end(), [&](const EpisodePtr& each) {
                                   return StoryTypeOf(each->PartType()) == kind;
                               });
        if (concerned) {
            auto refreshing = RefreshQuietly(kind);
            co_await refreshing;
        }
    }
    co_return Result::Success(std::move(result));
}

Platform::Task<IResult<Story::FetchAllEpisodeIdsResult>> Impl::FetchAllEpisodeIds() {
    auto opening = DB::DBConnection::InstanceAsync();
    const DB::DatabaseHandle master = co_await opening;
    std::vector<Story::EpisodeId> ids;
    // Reads the master's story table directly, with neither server nor cache involved, so the ids
    // cover every story whether or not the player has unlocked it.
    for (const auto& story : DB::Master::Story::Map().ReadAll(DB::Component::RequireDatabase(master))) {
        ids.emplace_back(story.StoryId);
    }
    Story::FetchAllEpisodeIdsResult result;
    result.SetEpisodeIds(std::move(ids));
    co_return Result::Success(std::move(result));
}

// The lambda names the concrete class, while callers see the domain interface and share one
// instance over the authenticated client and the story cache.
Story::IRepository& StoryRepository::Instance() {
    static LazyInstance<Story::IRepository> instance("StoryRepository", [] {
        return std::make_shared<StoryRepositoryImpl>(Networking::VRDAServerHttpClientWithAuth::Instance(),
                                                     Cache::StoryCache::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
