#pragma once

#include <string>

namespace KestroFramework {

// The body of a ticket reservation: the product to reserve for.
struct Item {
    std::string productId;

    explicit Item(std::string pid) : productId(std::move(pid)) {}
    // {"productId":"..."}
    std::string ToJson() const;
};

}  // namespace KestroFramework
