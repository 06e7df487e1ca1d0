/*
 * Maps a stage to its name and to the stage after it. Reaching the end of the stages is a failed
 * result, while a number outside the enumeration goes to Unknown as an argument error.
 */
#include "domain/mycard/Awakening.h"

#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"

namespace VRDA::Domain::MyCard {

const Awakening::Name& Awakening::NameOf(IType stage) {
    switch (stage) {
        case None: {
            // Built on the first call and kept until the program ends, so the returned reference
            // never dangles.
            static const Name name("None");
            return name;
        }
        case First: {
            static const Name name("First");
            return name;
        }
        case Second: {
            static const Name name("Second");
            return name;
        }
        case Third: {
            static const Name name("Third");
            return name;
        }
        default:
            ValueObject::Enumeration::Unknown<Platform::ArgumentException>();
    }
}

System::IResult<Awakening::IType> Awakening::Awake(IType stage) {
    switch (stage) {
        case None:
            return System::Result::Success(First);
        case First:
            return System::Result::Success(Second);
        case Second:
            return System::Result::Success(Third);
        case Third:
            return System::Result::Failure<IType>(System::Handling::ErrorCode::E31001008);
        default:
            // No return follows, so this branch relies on Unknown not coming back.
            ValueObject::Enumeration::Unknown<Platform::ArgumentException>();
    }
}

}  // namespace VRDA::Domain::MyCard
