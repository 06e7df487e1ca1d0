/*
 * Keeps one fixed record of three texts for each build mode and composes a build's output path
 * from the mode, the client version and the start time. The text getters each read one field of
 * the record that Describe picks, so a new mode needs a record and a case only there.
 */
#include "domain/custom/rombuild/Mode.h"

#include "domain/system/ExecuteVersion.h"
#include "domain/valueobject/Enumeration.h"

namespace VRDA::Custom::Domain::RomBuild {

const Mode::Impl& Mode::Describe(IType mode) {
    // Static storage is needed because Describe returns a reference to the record it picks.
    static constexpr Impl none{"None", "", ""};
    static constexpr Impl dev{"Dev", "USE_DEV_BUILD", "net.dorvask.vrda"};
    static constexpr Impl staging{"Staging", "USE_STAGING_BUILD", "net.dorvask.vrda"};
    static constexpr Impl release{"Release", "USE_RELEASE_BUILD", "net.dorvask.vrda"};
    switch (mode) {
        case None:
            return none;
        case Dev:
            return dev;
        case Staging:
            return staging;
        case Release:
            return release;
        default:
            ::VRDA::Domain::ValueObject::Enumeration::Unknown();
    }
}

std::string_view Mode::Value(IType mode) {
    return Describe(mode).value;
}

std::string_view Mode::BuildSymbol(IType mode) {
    return Describe(mode).buildSymbol;
}

std::string_view Mode::BundleIdentifier(IType mode) {
    return Describe(mode).bundleIdentifier;
}

// Dev for iOS at client version 1.2.0, started at 191101_0905, gives
// Builds/Rom/iOS/Dev_1.2.0_191101_0905.
std::string Mode::CreateDistPath(IType mode, bool isAndroidBuild, const StartAt& startAt) {
    std::string path = "Builds/Rom/";
    path += isAndroidBuild ? "Android" : "iOS";
    path += "/";
    path += Value(mode);
    path += "_";
    path += ::VRDA::Domain::System::ExecuteVersion::Instance().Value();
    path += "_";
    path += startAt.ToString();
    if (isAndroidBuild) {
        path += ".abb";
    }
    return path;
}

}  // namespace VRDA::Custom::Domain::RomBuild
