#pragma once

#include "infrastructure/protocol/Resolvers/CompositeResolver.h"
#include "infrastructure/protocol/Resolvers/IJsonFormatter.h"
#include "infrastructure/protocol/Resolvers/MessageFormatter.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// The formatter of a reply that the server sends after it has already committed the change (a paid
// purchase granted, an episode finished): the list members named by Lists read as empty lists when
// the body leaves them out or sends null, so a terse reply is not turned into a failure of something
// that has happened. Everything else, writing included, is MessageFormatter's.
//
// A record chooses it by specialising APIProtocolResolverGetFormatterHelper::GetFormatter in its own
// header, so that every use of the record sees the same formatter.
template <Platform::Json::DescribedRecord T, auto... Lists>
class AbsentListsAsEmptyFormatter final : public IJsonFormatter<T> {
public:
    void Serialize(Platform::Json::Writer& writer, const T& value,
                   const CompositeResolver& resolver) const override {
        m_record.Serialize(writer, value, resolver);
    }

    T Deserialize(Platform::Json::Value& reader, const CompositeResolver& resolver) const override {
        T record = m_record.Deserialize(reader, resolver);
        (EmptyIfAbsent(record.*Lists), ...);
        return record;
    }

private:
    template <class List>
    static void EmptyIfAbsent(List& list) {
        if (!list) {
            list.emplace();
        }
    }

    MessageFormatter<T> m_record;
};

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
