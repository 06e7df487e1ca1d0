/*
 * Keeps a table of faults keyed by the exact method and path, and uses up counted entries as
 * requests take them. Faults arrive either directly through Inject or as text through
 * InjectOption, which parses everything first and then calls Inject itself. Each access to the
 * table holds m_mutex for its whole length, while parsing runs without the lock.
 */
#include "devtools/sampleserver/FaultInjector.h"

#include <charconv>
#include <vector>

#include "platform/core/Exceptions.h"

namespace VRDA::DevTools::SampleServer {
namespace {

// The whole text must be a number: "250" gives 250, but "250ms" stops early at 'm' and throws, as
// do empty text, a minus sign and a value too large for 64 bits. The option is passed along only
// for the message.
std::int64_t Number(std::string_view text, std::string_view option) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        throw Platform::ArgumentException("the fault option has a bad number: " + std::string(option));
    }
    return value;
}

// The words are views into text, so its characters must outlive them. A run of spaces yields no
// empty word.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = text.find(' ', start);
        words.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        at = end == std::string_view::npos ? text.size() : end;
    }
    return words;
}

}  // namespace

void FaultInjector::Inject(std::string method, std::string path, Fault fault, std::optional<int> times) {
    std::lock_guard lock(m_mutex);
    m_faults[{std::move(method), std::move(path)}] = Entry{std::move(fault), times};
}

void FaultInjector::Clear(const std::string& method, const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_faults.erase({method, path});
}

void FaultInjector::ClearAll() {
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<Fault> FaultInjector::Take(const std::string& method, const std::string& path) {
    std::lock_guard lock(m_mutex);
    const auto found = m_faults.find({method, path});
    if (found == m_faults.end()) {
        return std::nullopt;
    }
    // Copied before the erase below, which destroys the entry. With a count of 2, the first call
    // leaves 1, the second reaches 0 and erases, and the third finds nothing.
    Fault fault = found->second.fault;
    if (found->second.remaining && --*found->second.remaining <= 0) {
        m_faults.erase(found);
    }
    return fault;
}

void FaultInjector::InjectOption(std::string_view option) {
    std::vector<std::string_view> words = Words(option);
    if (words.size() < 3) {
        throw Platform::ArgumentException("a fault option is METHOD PATH KIND[=VALUE] [xN]: " +
                                          std::string(option));
    }
    std::optional<int> times;
    const std::string_view last = words.back();
    // With only three words the last one is the kind, so it is never read as a count.
    if (words.size() > 3 && last.size() > 1 && last[0] == 'x' &&
        last.find_first_not_of("0123456789", 1) == std::string_view::npos) {
        times = static_cast<int>(Number(last.substr(1), option));
        words.pop_back();
    }
    const std::string_view kindWord = words[2];
    const std::size_t equals = kindWord.find('=');
    const std::string_view kind = kindWord.substr(0, equals);
    std::string value =
        equals == std::string_view::npos ? std::string() : std::string(kindWord.substr(equals + 1));
    // Puts a message split by Words back together: "GET /a maintenance=Back at noon x2" has lost
    // its x2 by now and gives "Back at noon".
    for (std::size_t i = 3; i < words.size(); ++i) {
        value += ' ';
        value += words[i];
    }
    Fault fault;
    if (kind == "status") {
        fault = Fault::Status(static_cast<int>(Number(value, option)));
    } else if (kind == "error") {
        const std::size_t colon = value.find(':');
        if (colon == std::string::npos) {
            throw Platform::ArgumentException("an error fault is error=STATUS:CODE: " + std::string(option));
        }
        fault = Fault::Error(
            static_cast<int>(Number(std::string_view(value).substr(0, colon), option)),
            static_cast<std::int32_t>(Number(std::string_view(value).substr(colon + 1), option)));
    } else if (kind == "delay") {
        fault = Fault::Delay(std::chrono::milliseconds(Number(value, option)));
    } else if (kind == "asset") {
        fault = Fault::AssetUpdate(value);
    } else if (kind == "app") {
        fault = Fault::AppUpdate();
    } else if (kind == "maintenance") {
        fault = Fault::Maintenance(value);
    } else if (kind == "drop") {
        fault = Fault::Drop();
    } else {
        throw Platform::ArgumentException("unknown fault kind: " + std::string(option));
    }
    // Reached only once the whole option has parsed, so a refused option leaves the table as it
    // was.
    Inject(std::string(words[0]), std::string(words[1]), std::move(fault), times);
}

}  // namespace VRDA::DevTools::SampleServer
