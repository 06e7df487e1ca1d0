#pragma once

#include <memory>

#include "domain/card/ICard.h"
#include "domain/fighter/Name.h"
#include "domain/system/IResult.h"

namespace VRDA::Domain::Album {

// A master card as the card album shows it: whether the player has obtained it and still has to
// look at it.
class IAlbumCard : public Card::ICard {
public:
    // The fighter's full name.
    virtual const Fighter::Name& FighterName() const = 0;
    // Obtained and not yet looked at.
    virtual bool IsNew() const = 0;
    // Obtained at least once.
    virtual bool IsPossession() const = 0;
    // The player has awakened this card.
    virtual bool IsAwakening() const = 0;

    // A copy that is no longer new, whatever the flags are now; never fails.
    virtual System::IResult<std::shared_ptr<const IAlbumCard>> Finish() const = 0;

    // Album cards are equal only to themselves, even when they show the same master card.
    friend bool operator==(const IAlbumCard& left, const IAlbumCard& right) { return &left == &right; }
};

}  // namespace VRDA::Domain::Album
