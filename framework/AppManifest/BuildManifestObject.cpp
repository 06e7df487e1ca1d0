/*
 * Converts the build record to and from JSON through one table of names and member pointers.
 * Writing and reading both walk that table, so a new field needs only its member and a row there.
 */
#include "framework/AppManifest/BuildManifestObject.h"

#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace KestroFramework::AppManifest {

// The row order is the order of the keys that ToJson writes. The names are views of string
// literals, so they stay valid after the call.
std::vector<std::pair<std::string_view, std::string BuildManifestObject::*>> BuildManifestObject::Fields() {
    using B = BuildManifestObject;
    return {{"appVersion", &B::appVersion},
            {"buildNo", &B::buildNo},
            {"buildMessage", &B::buildMessage},
            {"buildDate", &B::buildDate},
            {"scmCommitId", &B::scmCommitId},
            {"scmBranch", &B::scmBranch},
            {"buildNumber", &B::buildNumber},
            {"buildStartTime", &B::buildStartTime},
            {"projectId", &B::projectId},
            {"bundleId", &B::bundleId},
            {"engineVersion", &B::engineVersion},
            {"xcodeVersion", &B::xcodeVersion},
            {"cloudBuildTargetName", &B::cloudBuildTargetName}};
}

std::string BuildManifestObject::ToJson() const {
    Platform::Json::Writer writer;
    writer.WriteBeginObject();
    bool first = true;
    for (const auto& [name, member] : Fields()) {
        if (!first) {
            writer.WriteValueSeparator();
        }
        first = false;
        writer.WritePropertyName(name);
        writer.WriteString(this->*member);
    }
    writer.WriteEndObject();
    return writer.TakeText();
}

BuildManifestObject BuildManifestObject::FromJson(std::string_view text) {
    BuildManifestObject object;
    const auto fields = Fields();
    Platform::Json::Reader reader;
    auto root = reader.Parse(text).ReadObject();
    std::string_view key;
    Platform::Json::Value value;
    while (root.Next(key, value)) {
        // A key that matches no row leaves the object unchanged; a key given twice keeps its last
        // value.
        for (const auto& [name, member] : fields) {
            if (key == name) {
                // Null replaces a default as well: "appVersion": null gives an empty text, while a
                // missing appVersion stays "1.0.0".
                object.*member = value.ReadNullableString().value_or(std::string());
                break;
            }
        }
    }
    return object;
}

}  // namespace KestroFramework::AppManifest
