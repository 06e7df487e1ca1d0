/*
 * Builds the version information object behind its interface. Create moves the three values into a
 * private class without setters and hands it out as a shared pointer to const IInformation, so
 * callers never name the concrete class.
 */
#include "domain/information/InformationFactory.h"

#include <utility>

namespace VRDA::Domain::Information {

class InformationFactory::InformationImpl final : public IInformation {
public:
    InformationImpl(Information::ApplicationVersion appversion, Information::CRCValue crcvalue,
                    AssetbundelVersion assetversion)
        : m_applicationVersion(std::move(appversion)),
          m_crcValue(crcvalue),
          m_assetBundleVersion(std::move(assetversion)) {}

    Information::ApplicationVersion ApplicationVersion() const override { return m_applicationVersion; }
    Information::CRCValue CRCValue() const override { return m_crcValue; }
    AssetbundelVersion AssetBundleVersion() const override { return m_assetBundleVersion; }

private:
    // The Information:: qualifier is needed because ApplicationVersion and CRCValue name getters
    // inside this class; AssetbundelVersion is spelled differently from its getter,
    // AssetBundleVersion, and so needs none.
    Information::ApplicationVersion m_applicationVersion;
    Information::CRCValue m_crcValue;
    AssetbundelVersion m_assetBundleVersion;
};

std::shared_ptr<const IInformation> InformationFactory::Create(Information::ApplicationVersion appversion,
                                                               Information::CRCValue crcvalue,
                                                               AssetbundelVersion assetversion) {
    return std::make_shared<const InformationImpl>(std::move(appversion), crcvalue, std::move(assetversion));
}

}  // namespace VRDA::Domain::Information
