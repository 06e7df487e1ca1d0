/*
 * Builds the story tree from seven tables, flattens it into one StorySet per episode, and turns a
 * set into the domain's episode. The tree and the flat list have a cache each, and the list is
 * built from the cached tree, so both share the same row objects. Parts, chapters and episodes are
 * linked from the bottom up: dependencies are completed first, then joined to episodes, which go
 * into chapters, which go into parts. A StorySet picks its texts by the story type of its part and
 * throws when a row that text needs is absent.
 */
#include "infrastructure/db/component/StoryPartExt.h"

#include <utility>

#include "domain/story/EpisodeFactory.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/DisplayText.h"
#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/Fighter.h"
#include "infrastructure/db/master/StoryTypeExt.h"
#include "infrastructure/db/resource/ResourceConstants.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;
using StorySet = StoryPartExt::StorySet;

RowsCache<StoryPart>& PartsCache() {
    static RowsCache<StoryPart> cache("StoryPartExt");
    return cache;
}

// Separate from PartsCache because it holds StorySet values, not table rows. Its sets keep shared
// pointers into the tree, so they remain usable after PartsCache is emptied.
QueryCache<std::vector<StorySet>>& SetsCache() {
    static QueryCache<std::vector<StorySet>> cache("StoryPartExt.StorySets");
    return cache;
}

// Gives the row behind the pointer, or throws naming the episode and what it lacks, as in "story
// 12 has no chapter card". The reference is valid only while some shared pointer still owns the
// row.
template <class T>
const T& Require(const std::shared_ptr<const T>& row, const Story& story, const char* what) {
    if (!row) {
        throw Platform::InvalidOperationException("story " + std::to_string(story.StoryId) + " has no " +
                                                  what);
    }
    return *row;
}

Rows<StoryPart> BuildParts(Platform::Sqlite::Database& db) {
    const auto cards = ReadTable<Card>(db);
    const auto fighters = ReadTable<Fighter>(db);
    const auto parts = ReadTable<StoryPart>(db);
    auto chapters = ReadTable<StoryChapter>(db);
    auto stories = ReadTable<Story>(db);
    auto dependencies = ReadTable<StoryDependency>(db);
    const auto events = ReadTable<Event>(db);

    const auto cardId = [](const auto& c) { return c->CardId; };
    const auto fighterId = [](const auto& f) { return f->FighterId; };
    const auto storyId = [](const auto& s) { return s->StoryId; };
    const auto chapterId = [](const auto& c) { return c->StoryChapterId; };

    // Left joins here, since a dependency need not name a card or a fighter; the one it does not
    // name stays null and is checked only where a text needs it.
    dependencies = Seq::LeftJoinAttach(
        dependencies, cards, [](const auto& d) { return d->RequireCardId; }, cardId,
        [](const auto& d, const auto* c) { d->RequireCard = c ? *c : nullptr; });
    dependencies = Seq::LeftJoinAttach(
        dependencies, fighters, [](const auto& d) { return d->RequireFighterId; }, fighterId,
        [](const auto& d, const auto* f) { d->RequireFighter = f ? *f : nullptr; });

    // An inner join, so each episode that goes on has its dependency. BuildSets dereferences
    // StoryDependency unchecked and relies on this.
    stories = Seq::JoinAttach(stories, dependencies, storyId, storyId,
                              [](const auto& s, const auto& d) { s->StoryDependency = d; });

    // Must follow the join above: chapters copy the episode pointers, and grouping the unfiltered
    // episodes would bring back those without a dependency.
    chapters = Seq::GroupJoinAttach(
        chapters, stories, chapterId, chapterId,
        [](const auto& c, const auto& matches) { c->Stories.assign(matches.begin(), matches.end()); });
    chapters = Seq::LeftJoinAttach(
        chapters, cards, [](const auto& c) { return c->CardId; }, cardId,
        [](const auto& c, const auto* card) { c->Card = card ? *card : nullptr; });
    chapters = Seq::LeftJoinAttach(
        chapters, fighters, [](const auto& c) { return c->FighterId; }, fighterId,
        [](const auto& c, const auto* f) { c->Fighter = f ? *f : nullptr; });
    // The link is the chapter id stored on the event row, so both sides use the same key function.
    chapters = Seq::LeftJoinAttach(chapters, events, chapterId, chapterId,
                                   [](const auto& c, const auto* e) { c->Event = e ? *e : nullptr; });

    return Publish(Seq::GroupJoinAttach(
        parts, chapters, [](const auto& p) { return p->StoryPartId; },
        [](const auto& c) { return c->StoryPartId; },
        [](const auto& p, const auto& matches) { p->StoryChapters.assign(matches.begin(), matches.end()); }));
}

// Flattens the tree, then left-joins the flat list to itself to find what must be read first. An
// episode 12 whose dependency has RequireStoryId 11 gets episode 11 and its chapter; if no episode
// in the tree has that id, both stay null.
std::shared_ptr<const std::vector<StorySet>> BuildSets(const Rows<StoryPart>& parts) {
    // Keeps an episode together with its parents, so the self-join can hand over the required
    // episode's chapter as well as the episode.
    struct Episode {
        std::shared_ptr<const StoryPart> part;
        std::shared_ptr<const StoryChapter> chapter;
        std::shared_ptr<const Story> story;
    };
    std::vector<Episode> episodes;
    for (const auto& part : *parts) {
        for (const auto& chapter : part->StoryChapters) {
            for (const auto& story : chapter->Stories) {
                episodes.push_back({part, chapter, story});
            }
        }
    }
    return std::make_shared<const std::vector<StorySet>>(Seq::LeftJoin(
        episodes, episodes, [](const Episode& e) { return e.story->StoryDependency->RequireStoryId; },
        [](const Episode& e) { return e.story->StoryId; },
        [](const Episode& e, const Episode* required) {
            return StorySet(e.part, e.chapter, e.story, e.story->StoryDependency,
                            required ? required->story : nullptr, required ? required->chapter : nullptr);
        }));
}

}  // namespace

StoryPartExt::StorySet::StorySet(std::shared_ptr<const StoryPart> part,
                                 std::shared_ptr<const StoryChapter> chapter,
                                 std::shared_ptr<const Master::Story> story,
                                 std::shared_ptr<const StoryDependency> dependency,
                                 std::shared_ptr<const Master::Story> requireStory,
                                 std::shared_ptr<const StoryChapter> requireStoryChapter)
    : m_part(std::move(part)),
      m_chapter(std::move(chapter)),
      m_story(std::move(story)),
      m_dependency(std::move(dependency)),
      m_requireStory(std::move(requireStory)),
      m_requireStoryChapter(std::move(requireStoryChapter)) {
    // Tests the members, because the parameters have already been moved from and are null by now.
    // The other three pointers may be null; GetUnlockText checks them when a text uses them.
    if (!m_part || !m_chapter || !m_story) {
        throw Platform::ArgumentNullException("a story set needs its part, chapter and episode");
    }
}

std::string StoryPartExt::StorySet::GetUnlockText() const {
    using Texts = ResourceConstants::Story;
    const StoryDependency& dependency = Require(m_dependency, *m_story, "dependency");
    // The type comes from the part, so all episodes of a part get the same kind of text, apart
    // from side epilogues.
    switch (static_cast<StoryType>(m_part->StoryType)) {
        case StoryType::Main:
            return Texts::UnlockTextMain(dependency.RequirePlayerLevel);
        case StoryType::Side: {
            const Fighter& fighter = Require(dependency.RequireFighter, *m_story, "required fighter");
            // An epilogue names the required episode by chapter and number and leaves out the
            // player level; other side episodes state the level and need no required episode. Both
            // need the fighter.
            if (m_story->IsEpilogue()) {
                return Texts::UnlockTextSideEpilogue(
                    Require(m_requireStoryChapter, *m_story, "required episode's chapter").Chapter,
                    Require(m_requireStory, *m_story, "required episode").Num, fighter.FullName,
                    dependency.RequireFighterRank);
            }
            return Texts::UnlockTextSide(dependency.RequirePlayerLevel, fighter.FullName,
                                         dependency.RequireFighterRank);
        }
        case StoryType::Card:
            return Texts::UnlockTextCard(dependency.RequireCardLimitBreak);
        case StoryType::Event:
            return dependency.DisplayDependencyText();
        default:
            throw Platform::InvalidOperationException("unknown story type " +
                                                      std::to_string(m_part->StoryType));
    }
}

// Names the reward's source by story type: the chapter's own caption, or the name on its fighter,
// card or event row. Those three rows are left-joined and may be null, in which case this throws.
// An unknown type gives an empty title, but ConvertEpisode never gets that far with one, because
// GetUnlockText throws first.
std::string StoryPartExt::StorySet::RewardTitle() const {
    switch (static_cast<StoryType>(m_part->StoryType)) {
        case StoryType::Main:
            return m_chapter->Caption;
        case StoryType::Side:
            return Require(m_chapter->Fighter, *m_story, "chapter fighter").FullName;
        case StoryType::Card:
            return Require(m_chapter->Card, *m_story, "chapter card").CardName;
        case StoryType::Event:
            return Require(m_chapter->Event, *m_story, "chapter event").EventName;
        default:
            return "";
    }
}

// The read state is passed in and not stored, so one cached set can be converted again for any
// state.
std::shared_ptr<const Domain::Story::IEpisode> StoryPartExt::StorySet::ConvertEpisode(
    Domain::Story::State state) const {
    namespace DomainStory = Domain::Story;
    // The integer flags count as set only when they equal 1; another value gives a partly voiced
    // episode or one without a character song.
    return DomainStory::EpisodeFactory::Create({
        .id = DomainStory::EpisodeId(m_story->StoryId),
        .chapterId = DomainStory::ChapterId(m_story->StoryChapterId),
        .seq = DomainStory::Seq(m_story->Num),
        .unlockedInfo = DomainStory::UnlockedInfo(GetUnlockText()),
        .voiceType =
            m_story->IsFullVoiceDownload == 1 ? DomainStory::VoiceType::Full : DomainStory::VoiceType::Part,
        .hasCharacterSong = m_story->HasCharacterSong == 1,
        .state = state,
        .partType = StoryTypeExt::Convert(m_part->StoryType),
        .chapterName = DomainStory::ChapterName(m_chapter->Caption),
        .episodeName = DomainStory::EpisodeName(m_story->Caption),
        .rewardTitle = DomainStory::RewardTitle(RewardTitle()),
        .chapterResourceCode = Domain::ResourceCode(m_chapter->ResourceCode),
        .resourceCode = Domain::ResourceCode(m_story->ResourceCode),
    });
}

Rows<StoryPart> StoryPartExt::FetchStoryParts(const DatabaseHandle& connection) {
    return PartsCache().Get([&] { return BuildParts(RequireDatabase(connection)); });
}

// Fetches the tree inside the builder, so building the sets fills the tree's cache too if it is
// empty.
StoryPartExt::StorySets StoryPartExt::FetchStorySets(const DatabaseHandle& connection) {
    return SetsCache().Get([&] { return BuildSets(FetchStoryParts(connection)); });
}

// Both go together: with the tree alone emptied, FetchStorySets would go on returning sets that
// point to the old rows.
void StoryPartExt::Clear() {
    PartsCache().Clear();
    SetsCache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
