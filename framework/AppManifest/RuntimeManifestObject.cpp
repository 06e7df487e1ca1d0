/*
 * Builds the default package lists and converts them to and from JSON. The stored object and the
 * dictionary's array go through the same writer function, so their entries have the same form.
 * Reading starts from the defaults and replaces them as a whole once the text names the lists.
 */
#include "framework/AppManifest/RuntimeManifestObject.h"

#include "framework/Settings/App/AppSettings.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace KestroFramework::AppManifest {
namespace {

// Separators go before each entry but the first, so an empty vector gives an empty array.
void WriteInfos(Platform::Json::Writer& writer, const std::vector<AssetBundleListInfo>& infos) {
    writer.WriteBeginArray();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (i > 0) {
            writer.WriteValueSeparator();
        }
        writer.WriteBeginObject();
        writer.WritePropertyName("listIdentity");
        writer.WriteString(infos[i].listIdentity);
        writer.WriteValueSeparator();
        writer.WritePropertyName("listDownloadUrl");
        writer.WriteString(infos[i].listDownloadUrl);
        writer.WriteValueSeparator();
        writer.WritePropertyName("listVersion");
        writer.WriteString(infos[i].listVersion);
        writer.WriteEndObject();
    }
    writer.WriteEndArray();
}

// Null becomes the empty text, so a null field does not make the whole manifest fail to parse.
std::string ReadText(Platform::Json::Value& value) {
    return value.ReadNullableString().value_or(std::string());
}

}  // namespace

RuntimeManifestObject::RuntimeManifestObject() {
    // Read once, so the three lists start with the same address.
    const std::string base = Settings::App::AppSettings::ContentServerBaseUrl();
    for (const char* identity : {"main_assets", "music_assets", "voice_assets"}) {
        resourceInfos.push_back({identity, base, "1.0.0"});
    }
}

// Entries are joined by a comma and a line break, and the first follows the heading directly. One
// entry a, b, 1 gives "AssetBundleListInfos:listIdentity:a listDownloadUrl:b listVersion:1".
std::string RuntimeManifestObject::ToString() const {
    std::string text = "AssetBundleListInfos:";
    for (std::size_t i = 0; i < resourceInfos.size(); ++i) {
        if (i > 0) {
            text += ",\n";
        }
        const auto& info = resourceInfos[i];
        text += "listIdentity:" + info.listIdentity + " listDownloadUrl:" + info.listDownloadUrl +
                " listVersion:" + info.listVersion;
    }
    return text;
}

std::string RuntimeManifestObject::ToJson() const {
    Platform::Json::Writer writer;
    writer.WriteBeginObject();
    writer.WritePropertyName("resourceInfos");
    WriteInfos(writer, resourceInfos);
    writer.WriteEndObject();
    return writer.TakeText();
}

std::string RuntimeManifestObject::ResourceInfosJson() const {
    Platform::Json::Writer writer;
    WriteInfos(writer, resourceInfos);
    return writer.TakeText();
}

RuntimeManifestObject RuntimeManifestObject::FromJson(std::string_view text) {
    RuntimeManifestObject object;
    Platform::Json::Reader reader;
    auto root = reader.Parse(text).ReadObject();
    std::string_view key;
    Platform::Json::Value value;
    while (root.Next(key, value)) {
        if (key != "resourceInfos") {
            continue;
        }
        // Drops the defaults, or the lists of an earlier resourceInfos key. Without this, three
        // stored lists would be added behind the three defaults and make six. It comes before the
        // null check, so null means no lists at all, while a missing key keeps the defaults.
        object.resourceInfos.clear();
        if (value.TryReadNull()) {
            continue;
        }
        auto list = value.ReadArray();
        Platform::Json::Value element;
        while (list.Next(element)) {
            // Made anew for each element, so nothing carries over from the one before. A field the
            // element lacks stays empty; it does not fall back to "1.0.0".
            AssetBundleListInfo info;
            auto fields = element.ReadObject();
            std::string_view field;
            Platform::Json::Value fieldValue;
            while (fields.Next(field, fieldValue)) {
                if (field == "listIdentity") {
                    info.listIdentity = ReadText(fieldValue);
                } else if (field == "listDownloadUrl") {
                    info.listDownloadUrl = ReadText(fieldValue);
                } else if (field == "listVersion") {
                    info.listVersion = ReadText(fieldValue);
                }
            }
            object.resourceInfos.push_back(std::move(info));
        }
    }
    return object;
}

}  // namespace KestroFramework::AppManifest
