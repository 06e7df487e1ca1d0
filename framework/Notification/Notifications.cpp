#include "framework/Notification/Notifications.h"

#include <fstream>
#include <sstream>

#include "framework/KestroMainthreadDispatcher.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace KestroFramework::Notification {

namespace {

std::vector<std::string> SplitAll(const std::string& text, char separator) {
    return Platform::Text::Split(text, separator);
}

void DeleteIfExists(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
}

}  // namespace

Notifications::Notifications(ObserverMethod observerMethod, std::filesystem::path persistentDataPath)
    : observerMethod(std::move(observerMethod)), m_persistentDataPath(std::move(persistentDataPath)) {}

void Notifications::SetURLSchemeReceiver(std::function<void(const Parameters&)> onURLScheme) {
    const std::filesystem::path file = HandOverFile();
    if (observerMethod) {
        observerMethod(URL_SCHEME_EVENT, [file, onURLScheme](const std::string& data) {
            DeleteIfExists(file);
            if (onURLScheme) {
                onURLScheme(ReadURLScheme(data));
            }
        });
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    DeleteIfExists(file);
    if (onURLScheme) {
        onURLScheme(ReadURLScheme(text.str()));
    }
}

Notifications::Parameters Notifications::ReadURLScheme(const std::string& url) {
    Parameters parameters;
    const std::vector<std::string> parts = SplitAll(url, '/');
    if (parts.size() < 3) {
        return parameters;
    }
    std::string nameAndQuery = parts[2];
    nameAndQuery = Platform::Text::Replace(nameAndQuery, "%3F", "?");
    nameAndQuery = Platform::Text::Replace(nameAndQuery, "%3D", "=");
    nameAndQuery = Platform::Text::Replace(nameAndQuery, "%26", "&");
    const std::vector<std::string> query = SplitAll(nameAndQuery, '?');
    if (query.size() < 2) {
        return parameters;
    }
    for (const std::string& piece : SplitAll(query[1], '&')) {
        const std::vector<std::string> pair = SplitAll(piece, '=');
        if (pair.size() >= 2) {
            parameters.Set(pair[0], pair[1]);
        }
    }
    return parameters;
}

void Notifications::WriteHandOverFile(const std::filesystem::path& persistentDataPath,
                                      const std::string& link) {
    std::string escaped = Platform::Text::Replace(link, "?", "%3F");
    escaped = Platform::Text::Replace(escaped, "=", "%3D");
    escaped = Platform::Text::Replace(escaped, "&", "%26");
    std::error_code error;
    std::filesystem::create_directories(persistentDataPath, error);
    std::ofstream out(persistentDataPath / URL_SCHEME_FILE, std::ios::binary | std::ios::trunc);
    out << escaped << '\n';
    if (!out) {
        throw Platform::IOException("the url scheme hand-over file cannot be written in " +
                                    persistentDataPath.string());
    }
}

void Notifications::Debug_WriteURLScheme(const std::string& rawParam) const {
    WriteHandOverFile(m_persistentDataPath, rawParam);
}

void Notifications::DeliverLink(const std::string& link) {
    KestroMainthreadDispatcher::SendNativeMessage(std::string(URL_SCHEME_EVENT) + ":" + link);
}

}  // namespace KestroFramework::Notification
