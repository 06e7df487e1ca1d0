#include "infrastructure/db/component/EventEx.h"

#include "infrastructure/db/master/EventSpEffect.h"
#include "infrastructure/db/master/EventTarget.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

using Master::Event;
using Master::EventSpecialEffect;
using Master::EventTarget;

RowsCache<Event>& Cache() {
    static RowsCache<Event> cache("EventEx");
    return cache;
}

Rows<Event> Build(Platform::Sqlite::Database& db) {
    auto events = ReadTable<Event>(db);
    const auto effects = ReadTable<EventSpecialEffect>(db);
    const auto targets = ReadTable<EventTarget>(db);
    events = Platform::Seq::GroupJoinAttach(
        events, effects, [](const auto& e) { return e->EventId; }, [](const auto& s) { return s->EventId; },
        [](const auto& e, const auto& matches) {
            e->EventSpecialEffects.assign(matches.begin(), matches.end());
        });
    events = Platform::Seq::GroupJoinAttach(
        events, targets, [](const auto& e) { return e->EventId; }, [](const auto& t) { return t->EventId; },
        [](const auto& e, const auto& matches) { e->EventTargets.assign(matches.begin(), matches.end()); });
    return Publish(events);
}

}  // namespace

Rows<Event> EventEx::FetchEvents(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(RequireDatabase(connection)); });
}

void EventEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component
