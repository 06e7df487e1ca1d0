#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "domain/IValueObject.h"
#include "domain/novel/ChoiceId.h"
#include "domain/novel/NovelId.h"
#include "domain/novel/State.h"
#include "domain/novel/UnlockedInfo.h"

namespace VRDA::Domain::Novel {

// One novel scene: its read state, the choices selected in it and its unlock texts.
class INovel : public IEntity<NovelId> {
public:
    virtual Novel::State State() const = 0;
    virtual const std::vector<ChoiceId>& SelectedChoiceIds() const = 0;
    virtual const std::vector<UnlockedInfo>& UnlockedInfos() const = 0;

    std::size_t GetHashCode() const { return std::hash<NovelId>{}(Id()); }
    friend bool operator==(const INovel& left, const INovel& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::Novel
