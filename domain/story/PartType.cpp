/*
 * Maps each kind of story to its Japanese display name.
 */
#include "domain/story/PartType.h"

namespace VRDA::Domain::Story {

const PartType::Name& PartType::NameOf(IType type) {
    switch (type) {
        case MainStory: {
            // Being a function-local static, the name is built on the first request and the
            // reference handed out stays valid until program exit.
            static const Name name("メインストーリー");
            return name;
        }
        case SideStory: {
            static const Name name("サイドストーリー");
            return name;
        }
        case CardStory: {
            static const Name name("カードストーリー");
            return name;
        }
        case EventStory: {
            static const Name name("イベントストーリー");
            return name;
        }
        default:
            ValueObject::Enumeration::Unknown();
    }
}

}  // namespace VRDA::Domain::Story
