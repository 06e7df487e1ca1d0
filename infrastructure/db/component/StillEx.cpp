/*
 * Builds and caches the album's stills by walking from each still to its episode, from there to
 * the chapter, and from the chapter to its event. Each join reads what the one before it attached,
 * so their order is fixed.
 */
#include "infrastructure/db/component/StillEx.h"

#include "infrastructure/db/master/Event.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/master/StoryChapter.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;

RowsCache<Still>& Cache() {
    static RowsCache<Still> cache("StillEx");
    return cache;
}

Rows<Still> Build(Platform::Sqlite::Database& db) {
    auto stills = ReadTable<Still>(db);
    const auto stories = ReadTable<Story>(db);
    const auto chapters = ReadTable<StoryChapter>(db);
    const auto events = ReadTable<Event>(db);
    const auto chapterId = [](const auto& c) { return c->StoryChapterId; };

    // An inner join: a still whose RequireStoryId names no episode is dropped, which lets the next
    // key read s->Story without a null check.
    stills = Seq::JoinAttach(
        stills, stories, [](const auto& s) { return s->RequireStoryId; },
        [](const auto& s) { return s->StoryId; },
        [](const auto& still, const auto& story) { still->Story = story; });
    stills = Seq::JoinAttach(
        stills, chapters, [](const auto& s) { return s->Story->StoryChapterId; }, chapterId,
        [](const auto& still, const auto& chapter) { still->StoryChapter = chapter; });
    // Events are matched by the chapter id they carry. This join is a left one, so a still of a
    // chapter without an event stays, with Event null.
    stills = Seq::LeftJoinAttach(
        stills, events, [](const auto& s) { return s->StoryChapter->StoryChapterId; }, chapterId,
        [](const auto& still, const auto* event) { still->Event = event ? *event : nullptr; });
    return Publish(Seq::OrderBy(stills, [](const auto& s) { return s->SortNum; }).Items());
}

}  // namespace

Rows<Still> StillEx::FetchStills(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(RequireDatabase(connection)); });
}

void StillEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
