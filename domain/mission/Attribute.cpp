/*
 * Gives each mission category one shared Japanese display name, built on first request and kept
 * until the program ends.
 */
#include "domain/mission/Attribute.h"

namespace VRDA::Domain::Mission {

const Attribute::Name& Attribute::NameOf(IType attribute) {
    switch (attribute) {
        case Begginer: {
            static const Name name("初心者");
            return name;
        }
        case Daily: {
            static const Name name("デイリー");
            return name;
        }
        case Main: {
            static const Name name("メイン");
            return name;
        }
        case Event: {
            static const Name name("イベント");
            return name;
        }
        // Reached only by a number cast to IType that matches no category, such as 5.
        default:
            ValueObject::Enumeration::Unknown<Platform::InvalidOperationException>();
    }
}

}  // namespace VRDA::Domain::Mission
