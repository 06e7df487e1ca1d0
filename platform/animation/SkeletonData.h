#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

namespace Platform::Animation {

// A part's place relative to its parent: position, rotation in degrees, scale and colour.
struct PartPose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    UI::Color color = UI::Color::White();
};

struct PartData {
    std::string name;
    std::string image;  // the sprite drawn for the part, empty for none
    int parent = -1;    // index of the parent part
    int drawOrder = 0;  // lower is drawn first
    float width = 0;    // of the image, in skeleton units
    float height = 0;
    PartPose setup;
};

// A key of a part's timeline: the time in seconds and the values it sets (unset ones keep the
// set-up pose).
struct PartKey {
    float time = 0;
    std::optional<float> x, y, rotation, scaleX, scaleY;
    std::optional<UI::Color> color;
};

struct PartTimeline {
    int part = 0;
    std::vector<PartKey> keys;  // by time
};

struct EventData {
    float time = 0;
    std::string name;
    int intValue = 0;
    std::string stringValue;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<PartTimeline> timelines;
    std::vector<EventData> events;  // by time
};

// A skeleton in our own JSON form:
//   {"parts": [{"name", "image", "parent", "drawOrder", "width", "height",
//               "x", "y", "rotation", "scaleX", "scaleY", "color": "#RRGGBBAA"}, ...],
//    "animations": [{"name", "duration",
//                    "timelines": [{"part", "keys": [{"time", "x", "y", "rotation", "scaleX",
//                                                     "scaleY", "color"}, ...]}, ...],
//                    "events": [{"time", "name", "int", "string"}, ...]}, ...]}
// Parts name their parent by name, and a parent comes before its children.
class SkeletonData {
public:
    // Throws FormatException for text that is not such a skeleton.
    static std::shared_ptr<SkeletonData> Parse(std::string_view json);
    static std::shared_ptr<SkeletonData> Load(const std::filesystem::path& path);

    const std::vector<PartData>& Parts() const noexcept { return m_parts; }
    const std::vector<AnimationData>& Animations() const noexcept { return m_animations; }
    int FindPart(std::string_view name) const;
    // The animation of that name, or null.
    const AnimationData* FindAnimationExact(std::string_view name) const;
    // The animation of that name, else the first one (null only for a skeleton without any).
    const AnimationData* FindAnimation(std::string_view name) const;

    // Built in code (tests, benchmarks, generated placeholder content).
    SkeletonData(std::vector<PartData> parts, std::vector<AnimationData> animations);

private:
    std::vector<PartData> m_parts;
    std::vector<AnimationData> m_animations;
};

}  // namespace Platform::Animation
