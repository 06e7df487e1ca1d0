#pragma once

#include <string>
#include <utility>
#include <vector>

#include "domain/tutorial/HowToPlayType.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Data::Tutorial {

// The how-to-play pages of one help topic. Screens show them at once on the topic's first visit.
class TutorialHowToPlayData final {
public:
    // The save file stores the topics already seen by these numbers, so the enumeration lives below.
    using Type = Domain::Tutorial::HowToPlayType;
    // Page picture -> caption, one entry per page, in page order.
    using PageMap = Platform::OrderedMap<std::string, std::string>;

    // The titles come before the pages, unlike the fields.
    TutorialHowToPlayData(bool isFirstTransition, std::vector<std::string> titleList,
                          PageMap howToPlayDictionary)
        : m_isFirstTransition(isFirstTransition),
          m_howToPlayDictionary(std::move(howToPlayDictionary)),
          m_titleList(std::move(titleList)) {}

    // The topic is visited for the first time; the query that built the record has already stored it as
    // seen.
    bool IsFirstTransition() const noexcept { return m_isFirstTransition; }
    const PageMap& HowToPlayDictionary() const noexcept { return m_howToPlayDictionary; }
    // The page titles in ascending page sort number.
    const std::vector<std::string>& TitleList() const noexcept { return m_titleList; }

private:
    bool m_isFirstTransition;
    PageMap m_howToPlayDictionary;
    std::vector<std::string> m_titleList;
};

}  // namespace VRDA::Infrastructure::Data::Tutorial
