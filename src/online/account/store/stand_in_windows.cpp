#include "online/account/store/stand_in_windows.h"

#include "online/account/store/store_products.h"
#include "platform/scene/scene.h"
#include "platform/services/ads.h"
#include "platform/services/purchases.h"
#include "platform/services/services.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void PurchaseConfirmation::on_frame() {
    const auto& asked = scene().services().stand_in_store().asking();
    const Product* product = asked ? find_product(*asked) : nullptr;
    // Runs before the window is shown, so the text is filled in once per opening and not on later
    // frames.
    if (product && !window->shown()) describe(*product);
    window->set_shown(product);
}

void AdPlacard::on_frame() {
    const PlacardAds& ads = scene().services().placard_ads();
    window->set_shown(ads.is_showing());
    float& speed = scene().time.scale;
    if (!ads.is_showing()) {
        if (interrupted_speed_) speed = *std::exchange(interrupted_speed_, std::nullopt);
        return;
    }
    // A speed that is already 0 isn't recorded, so the frames after the first keep the saved
    // speed, and a game paused beforehand stays paused afterwards.
    if (speed != 0) interrupted_speed_ = std::exchange(speed, 0);
    progress->set_fill(1 - ads.seconds_left() / PlacardAds::seconds_shown);
    countdown->set(std::to_string(static_cast<int>(std::ceil(ads.seconds_left()))));
}
