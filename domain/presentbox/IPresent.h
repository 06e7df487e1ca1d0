#pragma once

namespace VRDA::Domain::PresentBox {

// What a present-box entry holds: a master item (Item::IItem) or a master card (Card::ICard). A reader
// tells the two apart by testing which of the two an entry's present is.
class IPresent {
public:
    virtual ~IPresent() = default;
};

}  // namespace VRDA::Domain::PresentBox
