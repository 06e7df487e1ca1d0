// Story reading: the opened episodes of a part, and finishing one, which opens the episodes, tracks
// and stills that need it and, the first time, grants the episode's rewards of the master. An episode
// opens once all it asks for is reached: the player's rank, a card held at its limit breaks, a
// fighter's rank, the episode before it read. It opens at the reading, draw, limit break, fight or
// training that reaches it, and at the latest at the next list of its part. A new player has the
// episodes that need nothing opened (and, with the start option, the first main episode read). The
// first reading also gives the friendship the master data ties to the choices made in it.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "devtools/sampleserver/Stories.h"
#include "devtools/sampleserver/Tallies.h"
#include "domain/reward/Type.h"
#include "infrastructure/db/master/FighterRank.h"
#include "infrastructure/db/master/Music.h"
#include "infrastructure/db/master/Still.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/master/StoryChapter.h"
#include "infrastructure/db/master/StoryChoiceBonus.h"
#include "infrastructure/db/master/StoryDependency.h"
#include "infrastructure/db/master/StoryPart.h"
#include "infrastructure/db/master/StoryReward.h"
#include "infrastructure/net/endpoint/Story.h"
#include "infrastructure/protocol/Story/StoryFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::Story;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;
namespace Row = Infrastructure::Networking::API::Protocol::Row;

// The main and side story types in m_story_part.
constexpr std::int32_t MAIN_STORY = 1;
constexpr std::int32_t SIDE_STORY = 2;

std::int32_t PartOf(Platform::Sqlite::Database& db, std::int32_t storyId) {
    std::int32_t chapterId = -1;
    for (const auto& story : Master::Story::Map().ReadAll(db)) {
        if (story.StoryId == storyId) {
            chapterId = story.StoryChapterId;
        }
    }
    for (const auto& chapter : Master::StoryChapter::Map().ReadAll(db)) {
        if (chapter.StoryChapterId == chapterId) {
            return chapter.StoryPartId;
        }
    }
    return -1;
}

Reply List(Call& call) {
    std::int32_t partId = 0;
    const auto tail = call.pathTail;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), partId);
    if (error != std::errc() || end != tail.data() + tail.size()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "the story part is not a number");
    }
    auto& db = *call.world.Master();
    const Player& player = call.Signed();
    Stories::OpenReached(call, player.userId, player.exp);
    Protocol::StroyListGetResponse reply;
    reply.Activates.emplace();
    for (const auto& story : call.store.Unlocks(player.userId, UnlockKind::Story)) {
        if (PartOf(db, story.id) != partId) {
            continue;
        }
        Protocol::StroyListGetResponse::ActivateGetResponse activate;
        activate.StoryId = story.id;
        activate.CreateAt = ServerClock::WallTime(story.openedAt);
        if (story.finishedAt) {
            activate.FinishAt = ServerClock::WallTime(*story.finishedAt);
        }
        reply.Activates->push_back(activate);
    }
    return Reply::Json(reply);
}

// The tracks and stills that need the episode, opened for the player now and listed as the finish
// reply carries them.
void OpenAlbum(Call& call, std::int32_t storyId,
               Protocol::StroyFinishPostResponse::ActivatesPostResponse& activates) {
    using Activates = Protocol::StroyFinishPostResponse::ActivatesPostResponse;
    auto& db = *call.world.Master();
    const std::string& userId = call.Signed().userId;
    for (const auto& music : Master::Music::Map().ReadAll(db)) {
        if (music.RequireStoryId == storyId &&
            call.store.Open(userId, UnlockKind::Music, music.MusicId, call.now)) {
            Activates::Music opened;
            opened.MusicId = music.MusicId;
            opened.CreateAt = ServerClock::WallTime(call.now);
            activates.Musics->push_back(opened);
        }
    }
    for (const auto& still : Master::Still::Map().ReadAll(db)) {
        if (still.RequireStoryId == storyId &&
            call.store.Open(userId, UnlockKind::Still, still.StillId, call.now)) {
            Activates::Still opened;
            opened.StillId = still.StillId;
            opened.CreateAt = ServerClock::WallTime(call.now);
            activates.Stills->push_back(opened);
        }
    }
}

// Where the reply carries an episode's reward: the ending's for the last episode of a main or side
// story part, the chapter's for the last of a chapter, else the episode's own.
std::optional<Row::RewardRow>& SlotOf(Platform::Sqlite::Database& db, std::int32_t storyId,
                                      Protocol::StroyFinishPostResponse& reply) {
    const auto stories = Master::Story::Map().ReadAll(db);
    const auto chapters = Master::StoryChapter::Map().ReadAll(db);
    const auto story = std::find_if(stories.begin(), stories.end(),
                                    [&](const Master::Story& row) { return row.StoryId == storyId; });
    if (story == stories.end()) {
        return reply.StoryReward;
    }
    const auto chapterOf = [&](std::int32_t chapterId) {
        return std::find_if(chapters.begin(), chapters.end(),
                            [&](const Master::StoryChapter& row) { return row.StoryChapterId == chapterId; });
    };
    const auto chapter = chapterOf(story->StoryChapterId);
    const bool lastOfChapter = std::none_of(stories.begin(), stories.end(), [&](const Master::Story& row) {
        return row.StoryChapterId == story->StoryChapterId && row.Num > story->Num;
    });
    if (!lastOfChapter || chapter == chapters.end()) {
        return reply.StoryReward;
    }
    const bool lastChapter =
        std::none_of(chapters.begin(), chapters.end(), [&](const Master::StoryChapter& row) {
            return row.StoryPartId == chapter->StoryPartId && row.Chapter > chapter->Chapter;
        });
    std::int32_t partType = 0;
    for (const auto& part : Master::StoryPart::Map().ReadAll(db)) {
        if (part.StoryPartId == chapter->StoryPartId) {
            partType = part.StoryType;
        }
    }
    return lastChapter && (partType == MAIN_STORY || partType == SIDE_STORY) ? reply.EndingReward
                                                                             : reply.StoryChapterReward;
}

// What a reading rewards, as the client tells it: crystals. A reward row names them as item 1,
// the number the crystal's icon carries among the item icons.
constexpr std::int32_t CRYSTAL_ITEM = 1;

// Grants every reward row of the episode; the reply shows the first.
void GrantRewards(Call& call, std::int32_t storyId, Protocol::StroyFinishPostResponse& reply) {
    auto& db = *call.world.Master();
    std::optional<Row::RewardRow>& slot = SlotOf(db, storyId, reply);
    for (const auto& reward : Master::StoryReward::Map().ReadAll(db)) {
        if (reward.StoryId != storyId) {
            continue;
        }
        if (reward.RewardType == static_cast<std::int32_t>(Domain::Reward::Type::Item) &&
            reward.RewardId == CRYSTAL_ITEM) {
            call.Signed().freeCrystal += reward.RewardQuantity;
        } else {
            Rewards::Grant(call, reward.RewardType, reward.RewardId, reward.RewardQuantity);
        }
        if (!slot) {
            slot = Row::RewardRow{reward.RewardType, reward.RewardId, reward.RewardQuantity};
        }
    }
}

// The friendship the master data gives a fighter for the choices made in the episode.
void GrantChoiceBonuses(Call& call, const Protocol::StoryFinishPostRequest& request) {
    const auto bonuses = Master::StoryChoiceBonus::Map().ReadAll(*call.world.Master());
    for (const auto& choice : request.Choices.value_or(decltype(request.Choices)::value_type{})) {
        for (const auto& bonus : bonuses) {
            if (bonus.StoryId == request.StoryId && bonus.GroupIndex == choice.GroupIndex &&
                bonus.ChoiceIndex == choice.ChoiceIndex && bonus.FavoritePoints > 0) {
                Tallies::Count(call, Tallies::Favorite(bonus.FighterId), bonus.FavoritePoints);
            }
        }
    }
}

Reply Finish(Call& call) {
    const auto request = call.Read<Protocol::StoryFinishPostRequest>();
    const std::string& userId = call.Signed().userId;
    const auto opened = call.store.FindUnlock(userId, UnlockKind::Story, request.StoryId);
    if (!opened) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "the episode is not open: " + std::to_string(request.StoryId));
    }
    Protocol::StroyFinishPostResponse reply;
    reply.Stories.emplace();
    reply.Activates.Musics.emplace();
    reply.Activates.Stills.emplace();
    if (!opened->finishedAt) {
        reply.IsFirstTime = 1;
        for (const std::int32_t next : Stories::Finish(call, userId, request.StoryId, call.Signed().exp)) {
            Protocol::StroyFinishPostResponse::StoryPostResponse story;
            story.StoryId = next;
            reply.Stories->push_back(story);
        }
        OpenAlbum(call, request.StoryId, reply.Activates);
        GrantRewards(call, request.StoryId, reply);
        GrantChoiceBonuses(call, request);
    }
    return Reply::Json(reply);
}

}  // namespace

std::vector<std::int32_t> Stories::Finish(Call& call, const std::string& userId, std::int32_t storyId,
                                          std::int64_t exp) {
    call.store.Finish(userId, UnlockKind::Story, storyId, call.now);
    return OpenReached(call, userId, exp);
}

std::vector<std::int32_t> Stories::OpenReached(Call& call, const std::string& userId, std::int64_t exp) {
    auto& db = *call.world.Master();
    const std::int32_t rank = call.world.PlayerRank(exp);
    std::set<std::int32_t> read;
    for (const Unlock& story : call.store.Unlocks(userId, UnlockKind::Story)) {
        if (story.finishedAt) {
            read.insert(story.id);
        }
    }
    // Any copy of a card counts, at the most limit breaks one of them has.
    std::map<std::int32_t, std::int32_t> limitBreaks;
    for (const OwnedCard& card : call.store.Cards(userId)) {
        std::int32_t& most = limitBreaks[card.cardId];
        most = std::max(most, card.limitBreak);
    }
    const auto fighterRanks = Master::FighterRank::Map().ReadAll(db);
    const auto fighterRank = [&](std::int32_t fighterId) {
        const std::int64_t fighterExp = call.store.Tally(userId, Tallies::FighterExp(fighterId));
        std::int32_t reached = 1;
        for (const auto& row : fighterRanks) {
            if (row.MinExp <= fighterExp) {
                reached = std::max(reached, row.Rank);
            }
        }
        return reached;
    };
    auto dependencies = Master::StoryDependency::Map().ReadAll(db);
    std::sort(dependencies.begin(), dependencies.end(),
              [](const auto& a, const auto& b) { return a.StoryId < b.StoryId; });
    std::vector<std::int32_t> opened;
    for (const auto& dependency : dependencies) {
        const auto held = limitBreaks.find(dependency.RequireCardId);
        const bool cardHeld = dependency.RequireCardId == 0 ||
                              (held != limitBreaks.end() && held->second >= dependency.RequireCardLimitBreak);
        const bool fighterRanked = dependency.RequireFighterId == 0 ||
                                   fighterRank(dependency.RequireFighterId) >= dependency.RequireFighterRank;
        const bool reached = dependency.RequirePlayerLevel <= rank && cardHeld && fighterRanked &&
                             (dependency.RequireStoryId == 0 || read.count(dependency.RequireStoryId) > 0);
        if (reached && call.store.Open(userId, UnlockKind::Story, dependency.StoryId, call.now)) {
            opened.push_back(dependency.StoryId);
        }
    }
    return opened;
}

void Stories::Start(Call& call, const std::string& userId, bool tutorialRead) {
    auto& db = *call.world.Master();
    // A new player is at the first rank.
    const std::vector<std::int32_t> first = OpenReached(call, userId, 0);
    if (!tutorialRead) {
        return;
    }
    std::vector<std::int32_t> mainParts;
    for (const auto& part : Master::StoryPart::Map().ReadAll(db)) {
        if (part.StoryType == MAIN_STORY) {
            mainParts.push_back(part.StoryPartId);
        }
    }
    for (const std::int32_t story : first) {
        if (std::find(mainParts.begin(), mainParts.end(), PartOf(db, story)) != mainParts.end()) {
            Finish(call, userId, story, 0);
            return;
        }
    }
}

void AddStoryReplies(GameApi& api) {
    api.AddPrefix("GET", EndPoint::Story::List(""), List);
    api.Post(EndPoint::Story::Finish, Finish);
}

}  // namespace VRDA::DevTools::SampleServer
