/*
 * Claims a package's gifts one by one under a single source name.
 */
#include "rewards/gifts/GiftPackage.h"

void GiftPackage::Claim(const std::string& where) const {
    for (const auto& gift : giftPackage) {
        if (gift) {
            gift->ClaimGift(where);
        }
    }
}
