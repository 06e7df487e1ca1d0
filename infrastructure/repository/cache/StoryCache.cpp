/*
 * Keeps story chapters of four kinds in a map each, and episodes in a two-level map keyed by
 * chapter id and then episode id. A chapter Store replaces the map of its own kind, while Append
 * merges episodes into what is already held. There is no stored flag: a read that finds nothing
 * answers unexpected, whether the map was never filled or simply has no match. The public methods
 * mostly pick a map, a record setter and a condition, and leave the work to the templates at the
 * top.
 */
#include "infrastructure/repository/cache/StoryCache.h"

#include <algorithm>
#include <string>
#include <utility>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "infrastructure/repository/cache/RunNow.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository::Cache {

namespace {

namespace Story = Domain::Story;
using Domain::System::IResult;
using Domain::System::Result;
using Impl = StoryCache::StoryCacheImpl;

// The type has to be named by the caller, since there is no argument to deduce it from.
template <class T>
Platform::Task<IResult<T>> Miss() {
    return Platform::Tasks::FromResult(Result::Unexpected<T>());
}

// Each record type names its list setter differently, so the setter comes in as a member pointer.
// With ids 1, 2, 2 the third chapter throws, the task faults, and 1 and 2 stay in the map, where
// the finds can see them.
template <class Record, class Store, class Chapters, class Setter>
Platform::Task<IResult<Record>> StoreInto(Store& store, Chapters chapters, Setter set) {
    return RunNow<Record>([&] {
        store.Clear();
        for (auto& chapter : chapters) {
            if (!chapter) {
                throw Platform::ArgumentNullException("a stored chapter is missing");
            }
            // Read before the chapter is moved into the map, and needed for the repeat check and
            // its message.
            const Story::ChapterId id = chapter->Id();
            if (store.Find(id) != nullptr) {
                throw Platform::ArgumentException("chapter " + std::to_string(id.Value()) +
                                                  " is stored twice");
            }
            store.Add(id, std::move(chapter));
        }
        Record record;
        (record.*set)(store.Values());
        return Result::Success(std::move(record));
    });
}

// Chapter appears only in the answer type, so callers name it, while Store is deduced from the map
// passed in.
template <class Chapter, class Store>
Platform::Task<IResult<std::shared_ptr<const Chapter>>> FindIn(Store& store, Story::ChapterId id) {
    if (const auto* chapter = store.Find(id)) {
        return Platform::Tasks::FromResult(Result::Success(*chapter));
    }
    return Miss<std::shared_ptr<const Chapter>>();
}

// The chapters of store that match, in store order; none is the miss.
template <class Record, class Store, class Setter, class Pred>
Platform::Task<IResult<Record>> Select(const Store& store, Setter set, Pred pred) {
    // Takes the map's own pointer type, so one template serves the different chapter kinds.
    std::vector<typename Store::value_type::second_type> chosen;
    for (const auto& [id, chapter] : store) {
        // Dereferenced without a check because StoreInto refuses null chapters before they reach
        // the map.
        if (pred(*chapter)) {
            chosen.push_back(chapter);
        }
    }
    // An empty map and a condition nobody meets look the same to the caller. Storing an empty list
    // therefore succeeds, but reading it back is unexpected.
    if (chosen.empty()) {
        return Miss<Record>();
    }
    Record record;
    (record.*set)(std::move(chosen));
    return Platform::Tasks::FromResult(Result::Success(std::move(record)));
}

// Goes through Select with a condition that is always true, so an empty map is a miss here as
// well.
template <class Record, class Store, class Setter>
Platform::Task<IResult<Record>> All(const Store& store, Setter set) {
    return Select<Record>(store, set, [](const auto&) { return true; });
}

// A linear search, run once for each chapter tested, so the cost grows with chapters times ids.
template <class T>
bool Contains(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

StoryCache::StoryCacheImpl& StoryCache::Instance() {
    static LazyInstance<StoryCacheImpl> instance("StoryCache",
                                                 [] { return std::make_shared<StoryCacheImpl>(); });
    return instance.Get();
}

// The pointer type in the list chooses among the four overloads. Each one clears and refills its
// own map and leaves the other kinds and the episodes alone.
Platform::Task<IResult<Story::CStoreMainStoryChaptersResult>> Impl::Store(
    std::vector<std::shared_ptr<const Story::IMainStoryChapter>> chapters) {
    return StoreInto<Story::CStoreMainStoryChaptersResult>(
        m_mainStoryChapterCache, std::move(chapters),
        &Story::CStoreMainStoryChaptersResult::SetMainStoryChapters);
}

Platform::Task<IResult<Story::CStoreSideStoryChaptersResult>> Impl::Store(
    std::vector<std::shared_ptr<const Story::ISideStoryChapter>> chapters) {
    return StoreInto<Story::CStoreSideStoryChaptersResult>(
        m_sideStoryChapterCache, std::move(chapters),
        &Story::CStoreSideStoryChaptersResult::SetSideStoryChapters);
}

Platform::Task<IResult<Story::CStoreCardStoryChaptersResult>> Impl::Store(
    std::vector<std::shared_ptr<const Story::ICardStoryChapter>> chapters) {
    return StoreInto<Story::CStoreCardStoryChaptersResult>(
        m_cardStoryChapterCache, std::move(chapters),
        &Story::CStoreCardStoryChaptersResult::SetCardStoryChapters);
}

Platform::Task<IResult<Story::CStoreEventStoryChaptersResult>> Impl::Store(
    std::vector<std::shared_ptr<const Story::IEventStoryChapter>> chapters) {
    return StoreInto<Story::CStoreEventStoryChaptersResult>(
        m_eventStoryChapterCache, std::move(chapters),
        &Story::CStoreEventStoryChaptersResult::SetEventStoryChapters);
}

// Nothing is cleared first, so the answer covers every chapter held, not just those in this call.
// Appending episodes 10 and 11 of chapter 1 and 20 of chapter 2 to an empty cache answers two
// infos, the first with two episodes. A null entry faults the task but keeps the episodes placed
// before it.
Platform::Task<IResult<Story::CAppendResult>> Impl::Append(std::vector<EpisodePtr> episodes) {
    return RunNow<Story::CAppendResult>([&] {
        for (auto& episode : episodes) {
            if (!episode) {
                throw Platform::ArgumentNullException("an appended episode is missing");
            }
            const Story::ChapterId chapterId = episode->ChapterId();
            EpisodeMap* chapter = m_episodeCache.Find(chapterId);
            // The first episode of a chapter creates its inner map. The second Find is needed to
            // get the map held in the cache, since the one passed to Add is a temporary.
            if (!chapter) {
                m_episodeCache.Add(chapterId, EpisodeMap());
                chapter = m_episodeCache.Find(chapterId);
            }
            const EpisodeId id = episode->Id();
            // Set rather than Add, so an episode appended again replaces the one under its id
            // instead of being refused as a repeat.
            chapter->Set(id, std::move(episode));
        }
        std::vector<Story::CAppendResult::EpisodeInfo> infos;
        infos.reserve(m_episodeCache.Count());
        for (const auto& [chapterId, chapter] : m_episodeCache) {
            Story::CAppendResult::EpisodeInfo info;
            info.SetEpsodes(chapter);
            infos.push_back(std::move(info));
        }
        Story::CAppendResult result;
        result.SetEpisodeInfos(std::move(infos));
        return Result::Success(std::move(result));
    });
}

Platform::Task<IResult<std::shared_ptr<const Story::IMainStoryChapter>>> Impl::FindMainStoryChapterById(
    ChapterId id) {
    return FindIn<Story::IMainStoryChapter>(m_mainStoryChapterCache, id);
}

Platform::Task<IResult<std::shared_ptr<const Story::ISideStoryChapter>>> Impl::FindSideStoryChapterById(
    ChapterId id) {
    return FindIn<Story::ISideStoryChapter>(m_sideStoryChapterCache, id);
}

Platform::Task<IResult<Story::CFindSideStoryChaptersByFighterIdResult>>
Impl::FindSideStoryChaptersByFighterId(Domain::Fighter::FighterId id) {
    // The condition refers to the parameter by reference, which holds because Select applies it
    // before returning.
    return Select<Story::CFindSideStoryChaptersByFighterIdResult>(
        m_sideStoryChapterCache, &Story::CFindSideStoryChaptersByFighterIdResult::SetSideStoryChapters,
        [&](const Story::ISideStoryChapter& chapter) { return chapter.FighterId() == id; });
}

Platform::Task<IResult<Story::CFindSideStoryChaptersByFighterIdsResult>>
Impl::FindSideStoryChaptersByFighterIds(std::vector<Domain::Fighter::FighterId> ids) {
    // The answer follows the order of the stored chapters, not of the ids. With chapters of
    // fighters 5 and 3 stored in that order, asking for 3, 5 gives 5's first, and repeating an id
    // adds nothing.
    return Select<Story::CFindSideStoryChaptersByFighterIdsResult>(
        m_sideStoryChapterCache, &Story::CFindSideStoryChaptersByFighterIdsResult::SetSideStoryChapters,
        [&](const Story::ISideStoryChapter& chapter) { return Contains(ids, chapter.FighterId()); });
}

Platform::Task<IResult<std::shared_ptr<const Story::ICardStoryChapter>>> Impl::FindCardStoryChapterById(
    ChapterId id) {
    return FindIn<Story::ICardStoryChapter>(m_cardStoryChapterCache, id);
}

Platform::Task<IResult<Story::CFindCardStoryChaptersByCardIdResult>> Impl::FindCardStoryChaptersByCardId(
    Domain::Card::CardId id) {
    return Select<Story::CFindCardStoryChaptersByCardIdResult>(
        m_cardStoryChapterCache, &Story::CFindCardStoryChaptersByCardIdResult::SetCardStoryChapters,
        [&](const Story::ICardStoryChapter& chapter) { return chapter.Card().Id() == id; });
}

Platform::Task<IResult<Story::CFindCardStoryChaptersByFighterIdResult>>
Impl::FindCardStoryChaptersByFighterId(Domain::Fighter::FighterId id) {
    // The fighter is reached through the chapter's card, whereas a side story chapter names its
    // fighter directly.
    return Select<Story::CFindCardStoryChaptersByFighterIdResult>(
        m_cardStoryChapterCache, &Story::CFindCardStoryChaptersByFighterIdResult::SetCardStoryChapters,
        [&](const Story::ICardStoryChapter& chapter) { return chapter.Card().FighterId() == id; });
}

Platform::Task<IResult<Story::CFindCardStoryChaptersByFighterIdsResult>>
Impl::FindCardStoryChaptersByFighterIds(std::vector<Domain::Fighter::FighterId> ids) {
    return Select<Story::CFindCardStoryChaptersByFighterIdsResult>(
        m_cardStoryChapterCache, &Story::CFindCardStoryChaptersByFighterIdsResult::SetCardStoryChapters,
        [&](const Story::ICardStoryChapter& chapter) { return Contains(ids, chapter.Card().FighterId()); });
}

Platform::Task<IResult<std::shared_ptr<const Story::IEventStoryChapter>>> Impl::FindEventStoryChapterById(
    ChapterId id) {
    return FindIn<Story::IEventStoryChapter>(m_eventStoryChapterCache, id);
}

Platform::Task<IResult<Story::CFindEventStoryChapterByIdsResult>> Impl::FindEventStoryChapterByIds(
    std::vector<ChapterId> ids) {
    // Ids that are not held are passed over: asking for 7 and 9 with only 7 stored succeeds with
    // one chapter. The miss comes only when none of them match.
    return Select<Story::CFindEventStoryChapterByIdsResult>(
        m_eventStoryChapterCache, &Story::CFindEventStoryChapterByIdsResult::SetEventStoryChapters,
        [&](const Story::IEventStoryChapter& chapter) { return Contains(ids, chapter.Id()); });
}

Platform::Task<IResult<Story::CFindEpisodesByChapterIdResult>> Impl::FindEpisodesByChapterId(ChapterId id) {
    const EpisodeMap* chapter = m_episodeCache.Find(id);
    // Tests for the chapter, not for its episodes; Append makes an inner map only when it has an
    // episode to put in.
    if (!chapter) {
        return Miss<Story::CFindEpisodesByChapterIdResult>();
    }
    Story::CFindEpisodesByChapterIdResult result;
    result.SetEpisodes(chapter->Values());
    return Platform::Tasks::FromResult(Result::Success(std::move(result)));
}

Platform::Task<IResult<Story::CFindEpisodesByChapterIdsResult>> Impl::FindEpisodesByChapterIds(
    std::vector<ChapterId> ids) {
    return RunNow<Story::CFindEpisodesByChapterIdsResult>([&] {
        std::vector<EpisodePtr> episodes;
        for (const ChapterId id : ids) {
            // Unlike the chapter lists, this walks the ids, so episodes come in the order asked
            // for and a repeated id repeats its episodes. RunNow turns an exception raised during
            // the lookup into a faulted task.
            for (const auto& [episodeId, episode] : m_episodeCache.At(id)) {
                episodes.push_back(episode);
            }
        }
        // An empty list of ids ends here and is answered as unexpected.
        if (episodes.empty()) {
            return Result::Unexpected<Story::CFindEpisodesByChapterIdsResult>();
        }
        Story::CFindEpisodesByChapterIdsResult result;
        result.SetEpisodes(std::move(episodes));
        return Result::Success(std::move(result));
    });
}

Platform::Task<IResult<Impl::EpisodePtr>> Impl::FindEpisodeByEpisodeId(EpisodeId id) {
    // Episodes are keyed under their chapter, so without a chapter id the inner maps are tried in
    // turn. If two chapters hold the same episode id, the chapter added first wins.
    for (const auto& [chapterId, chapter] : m_episodeCache) {
        if (const EpisodePtr* episode = chapter.Find(id)) {
            return Platform::Tasks::FromResult(Result::Success(*episode));
        }
    }
    return Miss<EpisodePtr>();
}

Platform::Task<IResult<Story::CAllMainStoryChaptersResult>> Impl::AllMainStoryChapters() {
    return All<Story::CAllMainStoryChaptersResult>(m_mainStoryChapterCache,
                                                   &Story::CAllMainStoryChaptersResult::SetMainStoryChapters);
}

Platform::Task<IResult<Story::CAllSideStoryChaptersResult>> Impl::AllSideStoryChapters() {
    return All<Story::CAllSideStoryChaptersResult>(m_sideStoryChapterCache,
                                                   &Story::CAllSideStoryChaptersResult::SetSideStoryChapters);
}

Platform::Task<IResult<Story::CAllCardStoryChaptersResult>> Impl::AllCardStoryChapters() {
    return All<Story::CAllCardStoryChaptersResult>(m_cardStoryChapterCache,
                                                   &Story::CAllCardStoryChaptersResult::SetCardStoryChapters);
}

Platform::Task<IResult<Story::CAllEventStoryChaptersResult>> Impl::AllEventStoryChapters() {
    return All<Story::CAllEventStoryChaptersResult>(
        m_eventStoryChapterCache, &Story::CAllEventStoryChaptersResult::SetEventStoryChapters);
}

// With no flag to lower, emptying the maps is what makes later reads answer unexpected. A new map
// added to this cache has to be cleared here too, or its old content would outlive the reset.
void Impl::Dispose() {
    m_mainStoryChapterCache.Clear();
    m_sideStoryChapterCache.Clear();
    m_cardStoryChapterCache.Clear();
    m_eventStoryChapterCache.Clear();
    m_episodeCache.Clear();
}

}  // namespace VRDA::Infrastructure::Repository::Cache
