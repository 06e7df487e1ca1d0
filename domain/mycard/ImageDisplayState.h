#pragma once

#include <cstdint>

namespace VRDA::Domain::MyCard {

// Which picture of a card is shown.
enum class ImageDisplayState : std::int32_t {
    Before = 0,  // the card's normal picture
    After = 1,   // the awakened picture
};

}  // namespace VRDA::Domain::MyCard
