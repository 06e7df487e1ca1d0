/*
 * A read-only view of three version values of a client, namely application version, CRC and
 * asset-package version, each returned by value so that callers hold their own copy.
 */
#pragma once

#include "domain/information/ApplicationVersion.h"
#include "domain/information/AssetbundelVersion.h"
#include "domain/information/CRCValue.h"

namespace VRDA::Domain::Information {

// A client's version information.
class IInformation {
public:
    virtual ~IInformation() = default;

    virtual Information::ApplicationVersion ApplicationVersion() const = 0;
    virtual Information::CRCValue CRCValue() const = 0;
    virtual AssetbundelVersion AssetBundleVersion() const = 0;
};

}  // namespace VRDA::Domain::Information
