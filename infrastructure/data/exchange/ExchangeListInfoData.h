#pragma once

#include <string>
#include <utility>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/exchange/ExchangeData.h"

namespace VRDA::Infrastructure::Data::Exchange {

// The exchange menu and the character who hosts it.
class ExchangeListInfoData final {
public:
    ExchangeListInfoData(List<ExchangeData> exchangeList, std::string characterName,
                         std::string characterImageResourceId, std::vector<std::string> characterSpeechList)
        : m_exchangeList(std::move(exchangeList)),
          m_characterName(std::move(characterName)),
          m_characterImageResourceId(std::move(characterImageResourceId)),
          m_characterSpeechList(std::move(characterSpeechList)) {}

    const List<ExchangeData>& ExchangeList() const noexcept { return m_exchangeList; }
    const std::string& CharacterName() const noexcept { return m_characterName; }
    const std::string& CharacterImageResourceID() const noexcept { return m_characterImageResourceId; }
    // The lines the character says on the menu.
    const std::vector<std::string>& CharacterSpeechList() const noexcept { return m_characterSpeechList; }

private:
    List<ExchangeData> m_exchangeList;
    std::string m_characterName;
    std::string m_characterImageResourceId;
    std::vector<std::string> m_characterSpeechList;
};

}  // namespace VRDA::Infrastructure::Data::Exchange
