#pragma once
// StoreProduct: a product of an app store's catalogue, as a store-side purchase names it. The channel SDK
// sells through VEYPayParams instead, so the game's catalogue of these stays empty.

#include <string>

namespace velmo {

struct StoreProduct {
    struct Definition {
        std::string id;  // the store product id
    };
    Definition definition;
};

}  // namespace velmo
