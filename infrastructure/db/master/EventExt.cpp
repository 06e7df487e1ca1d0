/*
 * Builds the domain event from one master row by wrapping its columns in domain types and handing
 * them to the factory.
 */
#include "infrastructure/db/master/EventExt.h"

namespace VRDA::Infrastructure::DB::Master {

std::shared_ptr<const Domain::Event::IEvent> EventExt::Convert(const Event& masterEvent) {
    namespace DomainEvent = Domain::Event;
    // The cast checks no range: a number without an enumerator reaches the factory unchanged.
    return DomainEvent::EventFactory::Create(
        DomainEvent::EventId(masterEvent.EventId), DomainEvent::StartAt(masterEvent.StartAt),
        DomainEvent::EndAt(masterEvent.EndAt), static_cast<DomainEvent::EventType>(masterEvent.EventType),
        Domain::ResourceCode(masterEvent.ResourceCode));
}

}  // namespace VRDA::Infrastructure::DB::Master
