/*
 * Turns a tap on an offer into a purchase request to the host, with a click report sent first.
 * Nothing is granted here. Only the beginner bundle follows what comes of it, through the purchase
 * message, to hide its object.
 */
#include "ui_meta/shop/purchase_item.h"

#include "host/android_sdk_manager.h"
#include "host/wexley_event_manager.h"
#include "shell/config/sku_id.h"
#include "shell/events/messenger.h"
#include "shell/player/init_script.h"
#include "shell/widgets/wiring.h"

namespace Korvane::Vardelle {

void StartPurchase(std::string_view skuID) {
    WexleyEventManager::Instance().WexleyShopItemButtonClick(skuID);
    AndroidSDKManager::Instance().Buy(skuID);
}

void PurchaseItem::OnCreate() {
    BindButton(this, "ButtonBuy", &PurchaseItem::OnBuy);
}

void PurchaseItem::OnStart() {
    if (itemID != Pellorin::SKUID::beginnerBundle) return;
    // A bundle that is already owned is hidden and needs no listener.
    if (InitScript::AlreadyBuyBiginnerBundle()) return Object().SetActive(false);
    Messenger::AddListener(MessageEvents::Purchase::PurchaseSuccess, this, &PurchaseItem::OnPurchaseSuccess);
}

void PurchaseItem::OnPurchaseSuccess(std::string_view id) {
    // The message can name another item, so the id is compared first.
    if (id == itemID) Object().SetActive(false);
}

void PurchaseItem::OnBuy() {
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    bridge.SLog("OnBuy:ID=" + itemID);
    // `kNoItem` is the text "null", the default of an offer whose id was not set. Such a tap is
    // logged and starts no purchase.
    if (itemID != kNoItem) return StartPurchase(itemID);
    Log::Error("Purchase item name is null!!!-{}", Object().Name());
    bridge.SLog("OnBuy:Item ID is NULL");
}

}  // namespace Korvane::Vardelle
