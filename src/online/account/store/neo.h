#pragma once

#include <string>

#include "platform/scene/component.h"

class GameManger;
class Glogin;
class Purchases;

/// Sells the `Store_products` through the purchase service and grants what they buy. Each main scene's `neo` takes
/// the service's listener over, and the service holds a paid purchase while there is none.
class neo : public Component {
public:
    Sole<GameManger> gamm;

    void InitializePurchasing();
    bool IsInitialized() const;
    /// The shop's buttons. Does nothing before the service is ready, or for an unknown id.
    void BuyProductID(const std::string& productId);
    void RestorePurchase();
    /// Grants a paid product. True says that the purchase is complete, as is one of an unknown id.
    bool ProcessPurchase(const std::string& id);

private:
    void on_first_frame() override { InitializePurchasing(); }
    Purchases& storeController() const;

    Sole<Glogin> glogin;
};
