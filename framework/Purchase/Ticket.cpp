/*
 * Builds a ticket from JSON text by walking the members of the root object once and keeping the
 * string under Guid.
 */
#include "framework/Purchase/Ticket.h"

#include "platform/json/Reader.h"

namespace KestroFramework {

Ticket Ticket::FromJson(std::string_view text) {
    Platform::Json::Reader reader;
    Platform::Json::Value root = reader.Parse(text);
    Platform::Json::ObjectReader members = root.ReadObject();
    std::string guid;
    std::string_view name;
    Platform::Json::Value value;
    while (members.Next(name, value)) {
        if (name == "Guid") {
            // Each match overwrites the last.
            guid = std::string(value.ReadString());
        }
    }
    return Ticket(std::move(guid));
}

}  // namespace KestroFramework
