#pragma once

#include "platform/store/IPurchaseService.h"

namespace Platform::Store {

// The store of the desktop build. There is no app store on the desktop, so initialisation always
// fails with PurchasingUnavailable (told on a later turn, like any store's answer); nothing is ever
// sold.
class DesktopStore final : public IPurchaseService {
public:
    void Initialize(std::weak_ptr<IStoreListener> listener,
                    const ConfigurationBuilder& configuration) override;
};

}  // namespace Platform::Store
