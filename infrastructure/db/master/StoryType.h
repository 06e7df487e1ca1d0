#pragma once

namespace VRDA::Infrastructure::DB::Master {

// The kind of a story part (m_story_part.story_type).
enum class StoryType { Main = 1, Side = 2, Card = 3, Event = 4 };

}  // namespace VRDA::Infrastructure::DB::Master
