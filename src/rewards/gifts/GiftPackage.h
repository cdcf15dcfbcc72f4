#pragma once

#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>
#include <vector>

/// A list of gifts as assets and feature records carry it, each stored with its "$type" and amount.
struct GiftPackage {
    std::vector<std::shared_ptr<IGift>> giftPackage;

    /// Claims each gift in order, passing over empty entries.
    void Claim(const std::string& where) const;

    DESCRIBE(GiftPackage, (), (giftPackage))
};
