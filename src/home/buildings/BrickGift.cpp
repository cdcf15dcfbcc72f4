/*
 * Pays brick gifts into the stored brick count, and adds two of them up into a new gift.
 */
#include "home/buildings/BrickGift.h"

#include "net/data/Database.h"

void BrickGift::Apply() {
    Tavimo::Runtime::Database::SetBrick(Tavimo::Runtime::Database::Brick() + amount);
}

std::shared_ptr<IGift> BrickGift::Add(const IGift& other) const {
    const auto* bricks = dynamic_cast<const BrickGift*>(&other);
    return std::make_shared<BrickGift>(bricks ? amount + bricks->amount : amount);
}
