/*
 * A static-only factory that turns three version values into a shared, read-only IInformation,
 * keeping the implementing class private so that users depend on the interface alone.
 */
#pragma once

#include <memory>

#include "domain/information/IInformation.h"

namespace VRDA::Domain::Information {

class InformationFactory {
public:
    InformationFactory() = delete;

    static std::shared_ptr<const IInformation> Create(Information::ApplicationVersion appversion,
                                                      Information::CRCValue crcvalue,
                                                      AssetbundelVersion assetversion);

private:
    class InformationImpl;
};

}  // namespace VRDA::Domain::Information
