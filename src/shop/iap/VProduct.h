#pragma once

#include "engine/records/Json.h"
#include "providers/billing/IBillingStore.h"

#include <string>
#include <vector>

/// One product of the store catalogue.
struct VProduct {
    using ProductType = Tavimo::Providers::IBillingStore::ProductType;

    std::string id;
    /// The name the store shows while it sells the product.
    std::string title;
    /// Shown nowhere; read by `IAPManager::GetProductPriceById` and handed to the store as its list price.
    double priceInUSD = 0;
    ProductType type = ProductType::Consumable;

    DESCRIBE(VProduct, (), (id, title, priceInUSD, type))
};

/// The catalogue asset "VIAPProductsObject": the products in the order they are registered with the store.
struct VIAPProductsObject {
    static constexpr const char* ASSET = "VIAPProductsObject";

    std::vector<VProduct> listProduct;

    DESCRIBE(VIAPProductsObject, (), (listProduct))
};
