#pragma once

#include <memory>
#include <string>

#include "domain/story/IEpisode.h"
#include "domain/story/State.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/db/master/StoryChapter.h"
#include "infrastructure/db/master/StoryDependency.h"
#include "infrastructure/db/master/StoryPart.h"

namespace VRDA::Infrastructure::DB::Component {

// The story tree (parts, their chapters, the chapters' episodes with what unlocks each) and its
// flat form, one StorySet per episode. An episode without a dependency row is in neither.
class StoryPartExt {
public:
    StoryPartExt() = delete;

    // One episode of the tree with its part, chapter and dependency, and the episode that must be
    // read first with its chapter (both none when the dependency names no episode of the tree).
    class StorySet {
    public:
        StorySet(std::shared_ptr<const Master::StoryPart> part,
                 std::shared_ptr<const Master::StoryChapter> chapter,
                 std::shared_ptr<const Master::Story> story,
                 std::shared_ptr<const Master::StoryDependency> dependency,
                 std::shared_ptr<const Master::Story> requireStory,
                 std::shared_ptr<const Master::StoryChapter> requireStoryChapter);

        const std::shared_ptr<const Master::StoryPart>& Part() const noexcept { return m_part; }
        const std::shared_ptr<const Master::StoryChapter>& Chapter() const noexcept { return m_chapter; }
        const std::shared_ptr<const Master::Story>& Story() const noexcept { return m_story; }
        const std::shared_ptr<const Master::StoryDependency>& Dependency() const noexcept {
            return m_dependency;
        }
        const std::shared_ptr<const Master::Story>& RequireStory() const noexcept { return m_requireStory; }
        const std::shared_ptr<const Master::StoryChapter>& RequireStoryChapter() const noexcept {
            return m_requireStoryChapter;
        }

        // The domain's episode in the given read state. Throws where its texts cannot be built.
        std::shared_ptr<const Domain::Story::IEpisode> ConvertEpisode(Domain::Story::State state) const;

        // What the player must do to unlock the episode, by the part's story type. Throws for an
        // unknown story type and for a side story whose fighter (or, for an epilogue, whose
        // required episode) is missing.
        std::string GetUnlockText() const;

    private:
        std::string RewardTitle() const;

        std::shared_ptr<const Master::StoryPart> m_part;
        std::shared_ptr<const Master::StoryChapter> m_chapter;
        std::shared_ptr<const Master::Story> m_story;
        std::shared_ptr<const Master::StoryDependency> m_dependency;
        std::shared_ptr<const Master::Story> m_requireStory;
        std::shared_ptr<const Master::StoryChapter> m_requireStoryChapter;
    };

    using StorySets = std::shared_ptr<const std::vector<StorySet>>;

    static Rows<Master::StoryPart> FetchStoryParts(const DatabaseHandle& connection);
    static StorySets FetchStorySets(const DatabaseHandle& connection);
    // Empties both the tree and the flat records.
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
