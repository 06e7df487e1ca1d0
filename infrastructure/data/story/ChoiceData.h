#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Data::Story {

// One choice the player made while reading; the finish of the episode sends them back.
class ChoiceData {
public:
    ChoiceData(std::int32_t groupIndex, std::int32_t choiceIndex)
        : m_groupIndex(groupIndex), m_choiceIndex(choiceIndex) {}
    virtual ~ChoiceData() = default;

    // The choice group: the script's select command.
    std::int32_t GroupIndex() const noexcept { return m_groupIndex; }
    // The option chosen.
    std::int32_t ChoiceIndex() const noexcept { return m_choiceIndex; }

private:
    std::int32_t m_groupIndex;
    std::int32_t m_choiceIndex;
};

}  // namespace VRDA::Infrastructure::Data::Story
