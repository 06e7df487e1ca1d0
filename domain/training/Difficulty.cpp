/*
 * Maps each difficulty to its fixed name, building that name once and returning a reference that
 * stays valid afterwards.
 */
#include "domain/training/Difficulty.h"

#include "domain/valueobject/Enumeration.h"

namespace VRDA::Domain::Training {

const Difficulty::Name& Difficulty::NameOf(IType difficulty) {
    switch (difficulty) {
        case Easy: {
            static const Name name("EASY");
            return name;
        }
        case Normal: {
            static const Name name("NORMAL");
            return name;
        }
        case Hard: {
            static const Name name("HARD");
            return name;
        }
        case Expart: {
            static const Name name("EXPART");
            return name;
        }
        // Reached by a value cast from outside 0 to 3, such as 4; no return follows, so Unknown
        // must not come back.
        default:
            ValueObject::Enumeration::Unknown();
    }
}

}  // namespace VRDA::Domain::Training
