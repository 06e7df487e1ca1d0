#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KestroFramework::AppManifest {

// The build's own record, shipped as the text resource "BuildManifest". Only appVersion has a
// default; the others are empty until the build fills them.
struct BuildManifestObject {
    std::string appVersion = "1.0.0";
    std::string buildNo;
    std::string buildMessage;
    std::string buildDate;
    std::string scmCommitId;
    std::string scmBranch;
    std::string buildNumber;
    std::string buildStartTime;
    std::string projectId;
    std::string bundleId;
    std::string engineVersion;
    std::string xcodeVersion;
    std::string cloudBuildTargetName;

    // The thirteen fields by name, in declaration order.
    static std::vector<std::pair<std::string_view, std::string BuildManifestObject::*>> Fields();

    std::string ToJson() const;
    // Members present replace the defaults; unknown ones are skipped, null reads as "". Throws
    // Platform::Json::ParseException for text that is not a JSON object.
    static BuildManifestObject FromJson(std::string_view text);
};

}  // namespace KestroFramework::AppManifest
