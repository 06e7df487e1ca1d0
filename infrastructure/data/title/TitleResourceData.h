/*
 * Groups the title screen's background, music and voice resource ids. The constructor moves them
 * in, and the accessors give read-only references that are valid while the record lives.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace VRDA::Infrastructure::Data::Title {

// The assets of the title screen.
class TitleResourceData final {
public:
    // The first two arguments are both strings, so the order matters: background, then music.
    TitleResourceData(std::string titleBgResourceId, std::string bgmResourceId,
                      std::vector<std::string> titleCallVoiceResourceIdList)
        : m_titleBgResourceId(std::move(titleBgResourceId)),
          m_bgmResourceId(std::move(bgmResourceId)),
          m_titleCallVoiceResourceIdList(std::move(titleCallVoiceResourceIdList)) {}

    const std::string& TitleBgResourceId() const noexcept { return m_titleBgResourceId; }
    const std::string& BgmResourceId() const noexcept { return m_bgmResourceId; }
    // The title-call voices; the title screen loads every one.
    const std::vector<std::string>& TitleCallVoiceResourceIdList() const noexcept {
        // The list keeps the order it was given in and may be empty.
        return m_titleCallVoiceResourceIdList;
    }

private:
    std::string m_titleBgResourceId;
    std::string m_bgmResourceId;
    std::vector<std::string> m_titleCallVoiceResourceIdList;
};

}  // namespace VRDA::Infrastructure::Data::Title
