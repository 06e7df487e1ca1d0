#pragma once

#include <string>
#include <string_view>

namespace KestroFramework {

// The shop's answer to a reservation: the ticket id.
struct Ticket {
    std::string Guid;

    explicit Ticket(std::string guid) : Guid(std::move(guid)) {}
    // Reads {"Guid":"..."}; other members are passed over and a missing Guid reads as empty. Text that
    // is not a JSON object, or a Guid that is not a string, throws ParseException.
    static Ticket FromJson(std::string_view text);
};

}  // namespace KestroFramework
