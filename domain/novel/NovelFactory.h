/*
 * Declares the way to make an INovel; the class itself cannot be instantiated.
 */
#pragma once

#include <memory>
#include <vector>

#include "domain/novel/INovel.h"

namespace VRDA::Domain::Novel {

class NovelFactory {
public:
    NovelFactory() = delete;

    static std::shared_ptr<const INovel> Create(NovelId id, Novel::State state,
                                                std::vector<ChoiceId> selectedChoiceIds,
                                                std::vector<UnlockedInfo> unlockedInfos);

private:
    // Nested and private, so callers can hold a scene only through INovel.
    class NovelImpl;
};

}  // namespace VRDA::Domain::Novel
