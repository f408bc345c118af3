/*
 * Connects the shop to the purchase service and turns a paid product into gems, coupons, packs and
 * pass days. The first frame registers the listener and initialises the service if needed. A
 * purchase then comes back through the listener, is looked up in the product table, granted and
 * saved before it is reported complete.
 */
#include "online/account/store/neo.h"

#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "online/account/store/store_products.h"
#include "platform/scene/scene.h"
#include "platform/services/purchases.h"
#include "platform/services/services.h"
#include "ui/frame.h"

Purchases& neo::storeController() const {
    return scene().services().purchases();
}

bool neo::IsInitialized() const {
    return storeController().is_initialised();
}

void neo::InitializePurchasing() {
    // Registered ahead of the early return: a service that is already initialised still needs this
    // scene's component as its listener.
    storeController().listen(lifetime(), {.process = std::bind_front(&neo::ProcessPurchase, this)});
    if (IsInitialized()) return;
    std::vector<std::string> ids;
    for (const Product& product : Store_products) ids.emplace_back(product.id);
    storeController().initialise(std::move(ids), lifetime(), {});
}

void neo::BuyProductID(const std::string& productId) {
    if (storeController().is_available(productId)) storeController().buy(productId);
}

void neo::RestorePurchase() {
    if (IsInitialized()) storeController().restore();
}

bool neo::ProcessPurchase(const std::string& id) {
    const Product* product = find_product(id);
    if (!product) return true;
    gamm->BGMcontrol->Sound(Sound_clip::upgrade);
    gamm->gem += product->gems;
    gamm->item_material[material_coupon] += product->coupons;
    // Combining with "or" keeps packs already owned when the product doesn't include them.
    for (int pack = 0; pack < pack_count; ++pack) gamm->Pakage_inapp[pack] |= product->packs[pack];
    // Sets the days instead of adding them: a pass with 12 days left goes to 30, not 42.
    if (product->pass) gamm->month_pakage[*product->pass] = Product::pass_days;

    // Offline the upload is still tried, so that the player reads that the purchase is not in the cloud.
    const bool would_replace_other_game = !glogin->player_key().empty() && !glogin->may_upload_unasked();
    // With a player key present but no leave to upload unasked, the grant is saved on the device
    // alone, so the cloud's record isn't overwritten.
    gamm->Local_save(would_replace_other_game ? save_locally : save_and_upload);
    if (product->pass || product->gems == 0) gamm->Setting_pack();
    return true;
}
