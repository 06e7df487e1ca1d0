/*
 * Holds the fifteen columns of one script row, the row's number and, for text rows, the display
 * lines. The row itself parses and checks nothing: the script reader fills it through the setters,
 * and its users turn the texts into numbers when they need them. The getters of text columns
 * return references into the row, so these last only while the row lives and the column is not set
 * again.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VRDA::UI::Scene::Story::STO006::Data {

// One row of a novel script as read: every column as its text, numbered from 1 in file order.
class NovelCommand {
public:
    std::int32_t Id() const noexcept { return m_id; }
    void SetId(std::int32_t value) noexcept { m_id = value; }
    const std::string& LabelId() const noexcept { return m_labelId; }
    void SetLabelId(std::string value) { m_labelId = std::move(value); }
    const std::string& Command() const noexcept { return m_command; }
    void SetCommand(std::string value) { m_command = std::move(value); }
    // The named accessors are one off from the array: Arg1 is element 0 and Arg10 is element 9.
    const std::string& Arg1() const noexcept { return m_args[0]; }
    const std::string& Arg2() const noexcept { return m_args[1]; }
    const std::string& Arg3() const noexcept { return m_args[2]; }
    const std::string& Arg4() const noexcept { return m_args[3]; }
    const std::string& Arg5() const noexcept { return m_args[4]; }
    const std::string& Arg6() const noexcept { return m_args[5]; }
    const std::string& Arg7() const noexcept { return m_args[6]; }
    const std::string& Arg8() const noexcept { return m_args[7]; }
    const std::string& Arg9() const noexcept { return m_args[8]; }
    const std::string& Arg10() const noexcept { return m_args[9]; }
    void SetArg1(std::string value) { m_args[0] = std::move(value); }
    void SetArg2(std::string value) { m_args[1] = std::move(value); }
    void SetArg3(std::string value) { m_args[2] = std::move(value); }
    void SetArg4(std::string value) { m_args[3] = std::move(value); }
    void SetArg5(std::string value) { m_args[4] = std::move(value); }
    void SetArg6(std::string value) { m_args[5] = std::move(value); }
    void SetArg7(std::string value) { m_args[6] = std::move(value); }
    void SetArg8(std::string value) { m_args[7] = std::move(value); }
    void SetArg9(std::string value) { m_args[8] = std::move(value); }
    void SetArg10(std::string value) { m_args[9] = std::move(value); }
    // Argument n of 1 to 10.
    const std::string& Arg(int n) const { return m_args.at(static_cast<std::size_t>(n - 1)); }
    // The index is checked by at(): 1 reaches element 0 and 10 reaches element 9, while 0 wraps to
    // a huge index and 11 gives index 10, and both throw std::out_of_range.
    void SetArg(int n, std::string value) { m_args.at(static_cast<std::size_t>(n - 1)) = std::move(value); }
    // As written: placeholders are replaced in LineSentences only.
    const std::string& Text() const noexcept { return m_text; }
    // Leaves the display lines as they are, so a changed text needs SetLineSentences as well.
    void SetText(std::string value) { m_text = std::move(value); }
    const std::string& Text2() const noexcept { return m_text2; }
    void SetText2(std::string value) { m_text2 = std::move(value); }
    const std::string& Wait() const noexcept { return m_wait; }
    void SetWait(std::string value) { m_wait = std::move(value); }
    // The display lines of Text, for the two text commands only.
    const std::optional<std::vector<std::string>>& LineSentences() const noexcept { return m_lineSentences; }
    void SetLineSentences(std::optional<std::vector<std::string>> value) {
        m_lineSentences = std::move(value);
    }

private:
    // Stays 0 until SetId is called.
    std::int32_t m_id = 0;
    std::string m_labelId;
    std::string m_command;
    std::array<std::string, 10> m_args;
    std::string m_text;
    std::string m_text2;
    std::string m_wait;
    // No value means that the row is no text row; an empty list would mean a text that gave no
    // lines.
    std::optional<std::vector<std::string>> m_lineSentences;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data
