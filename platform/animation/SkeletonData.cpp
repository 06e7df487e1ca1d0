/*
 * Turns skeleton JSON into parts and animations in which names have become indices, and looks them
 * up by name. Load reads a file and passes its text to Parse, which reads the parts before the
 * animations because timelines are resolved against them. The small readers tell an absent value,
 * for which Parse picks a default, from one of the wrong type, which ends in a FormatException.
 * The constructor sorts keys and events by time, so data built in code gets the same order as
 * parsed data.
 */
#include "platform/animation/SkeletonData.h"

#include <simdjson.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/ui/RichText.h"

namespace Platform::Animation {

namespace {

using simdjson::dom::element;
using simdjson::dom::object;

[[noreturn]] void Fail(const std::string& what) {
    throw FormatException("Malformed skeleton: " + what + ".");
}

// A missing key and a JSON null both give nullopt, so the caller picks the default with value_or;
// any other non-number throws. Whole numbers pass too, since simdjson converts them to double.
std::optional<float> Number(const object& o, const char* key) {
    element value;
    if (o[key].get(value) != simdjson::SUCCESS || value.is_null())
        return std::nullopt;
    double number = 0;
    if (value.get(number) != simdjson::SUCCESS)
        Fail(std::string(key) + " is no number");
    return static_cast<float>(number);
}

std::optional<std::string> String(const object& o, const char* key) {
    element value;
    if (o[key].get(value) != simdjson::SUCCESS || value.is_null())
        return std::nullopt;
    std::string_view text;
    if (value.get(text) != simdjson::SUCCESS)
        Fail(std::string(key) + " is no string");
    // Copied because the view points into the parser's memory, which ends with Parse.
    return std::string(text);
}

std::optional<UI::Color> ColorOf(const object& o) {
    const auto text = String(o, "color");
    if (!text)
        return std::nullopt;
    const auto color = UI::ParseHtmlColor(*text);
    if (!color)
        Fail("the colour " + *text + " cannot be read");
    return color;
}

// A missing or null list reads as empty, so a skeleton without animations is valid. The elements
// only refer to the parser's document and must not outlive it.
std::vector<element> ArrayOf(const object& o, const char* key) {
    simdjson::dom::array array;
    element value;
    if (o[key].get(value) != simdjson::SUCCESS || value.is_null())
        return {};
    if (value.get(array) != simdjson::SUCCESS)
        Fail(std::string(key) + " is no list");
    return {array.begin(), array.end()};
}

object ObjectOf(element value, const char* what) {
    object o;
    if (value.get(o) != simdjson::SUCCESS)
        Fail(std::string(what) + " is no object");
    return o;
}

}  // namespace

SkeletonData::SkeletonData(std::vector<PartData> parts, std::vector<AnimationData> animations)
    : m_parts(std::move(parts)), m_animations(std::move(animations)) {
    for (auto& animation : m_animations) {
        // Stable, so events with equal times keep the order in which they were listed; the same
        // holds for keys below.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const EventData& a, const EventData& b) { return a.time < b.time; });
        for (auto& timeline : animation.timelines) {
            std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                             [](const PartKey& a, const PartKey& b) { return a.time < b.time; });
        }
    }
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json) {
    // Owns the document that the elements and objects below point into, so it has to live until
    // the last of them is read.
    simdjson::dom::parser parser;
    element root;
    if (parser.parse(json.data(), json.size()).get(root) != simdjson::SUCCESS)
        Fail("not JSON");
    const object top = ObjectOf(root, "the skeleton");

    std::vector<PartData> parts;
    for (element each : ArrayOf(top, "parts")) {
        const object o = ObjectOf(each, "a part");
        PartData part;
        part.name = String(o, "name").value_or("");
        if (part.name.empty())
            Fail("a part has no name");
        part.image = String(o, "image").value_or("");
        if (const auto parent = String(o, "parent")) {
            // Only the parts already read are searched, and this one is not among them yet. A
            // parent's index is therefore lower than its child's, which rules out cycles and
            // allows a single pass from parents to children. If two parts share a name, the first
            // is taken.
            const auto found = std::find_if(parts.begin(), parts.end(),
                                            [&](const PartData& p) { return p.name == *parent; });
            if (found == parts.end())
                Fail("the parent " + *parent + " of " + part.name + " comes later or not at all");
            part.parent = static_cast<int>(found - parts.begin());
        }
        // Without a draw order a part takes its own index, so the third part gets 2 and parts are
        // drawn as listed. A fraction is cut off: 1.9 becomes 1.
        part.drawOrder = static_cast<int>(Number(o, "drawOrder").value_or(static_cast<float>(parts.size())));
        part.width = Number(o, "width").value_or(0);
        part.height = Number(o, "height").value_or(0);
        // The defaults leave a part where its parent is: no offset, no turn, and scale 1, since 0
        // would collapse it. The values must follow the order of PartPose's fields.
        part.setup = {Number(o, "x").value_or(0),        Number(o, "y").value_or(0),
                      Number(o, "rotation").value_or(0), Number(o, "scaleX").value_or(1),
                      Number(o, "scaleY").value_or(1),   ColorOf(o).value_or(UI::Color::White())};
        parts.push_back(std::move(part));
    }

    std::vector<AnimationData> animations;
    for (element each : ArrayOf(top, "animations")) {
        const object o = ObjectOf(each, "an animation");
        AnimationData animation;
        animation.name = String(o, "name").value_or("");
        if (animation.name.empty())
            Fail("an animation has no name");
        animation.duration = Number(o, "duration").value_or(0);
        if (animation.duration < 0)
            Fail("the animation " + animation.name + " has a negative duration");
        for (element timelineValue : ArrayOf(o, "timelines")) {
            const object t = ObjectOf(timelineValue, "a timeline");
            const auto partName = String(t, "part").value_or("");
            // The timeline stores an index instead of the name; a name that matches no part is
            // refused, so the index fits the parts list.
            const auto part = std::find_if(parts.begin(), parts.end(),
                                           [&](const PartData& p) { return p.name == partName; });
            if (part == parts.end())
                Fail("a timeline of " + animation.name + " names no part");
            PartTimeline timeline{static_cast<int>(part - parts.begin()), {}};
            for (element keyValue : ArrayOf(t, "keys")) {
                const object k = ObjectOf(keyValue, "a key");
                // Absent values stay unset instead of taking a default: a key with only time 0.5
                // and rotation 90 says nothing about position, scale or colour. Writing 0 here
                // would move the part.
                timeline.keys.push_back({Number(k, "time").value_or(0), Number(k, "x"), Number(k, "y"),
                                         Number(k, "rotation"), Number(k, "scaleX"), Number(k, "scaleY"),
                                         ColorOf(k)});
            }
            animation.timelines.push_back(std::move(timeline));
        }
        for (element eventValue : ArrayOf(o, "events")) {
            const object e = ObjectOf(eventValue, "an event");
            animation.events.push_back({Number(e, "time").value_or(0), String(e, "name").value_or(""),
                                        static_cast<int>(Number(e, "int").value_or(0)),
                                        String(e, "string").value_or("")});
        }
        animations.push_back(std::move(animation));
    }
    return std::make_shared<SkeletonData>(std::move(parts), std::move(animations));
}

// An unreadable file throws IOException, while an empty or malformed one gets as far as Parse and
// throws FormatException.
std::shared_ptr<SkeletonData> SkeletonData::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw IOException("Cannot read the skeleton " + path.string() + ".");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

// Answers the first match, or -1, the same value that marks a part without a parent; check it
// before using it as an index.
int SkeletonData::FindPart(std::string_view name) const {
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into m_animations, so it is valid only while this SkeletonData lives.
const AnimationData* SkeletonData::FindAnimationExact(std::string_view name) const {
    for (const auto& animation : m_animations) {
        if (animation.name == name)
            return &animation;
    }
    return nullptr;
}

// With animations idle and run, asking for jump gives idle. A caller that must know whether the
// name exists needs FindAnimationExact.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    if (const AnimationData* found = FindAnimationExact(name))
        return found;
    return m_animations.empty() ? nullptr : &m_animations.front();
}

}  // namespace Platform::Animation
