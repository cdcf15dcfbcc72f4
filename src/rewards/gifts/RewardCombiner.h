#pragma once

#include "rewards/gifts/IGift.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Tavimo::Runtime::Reward {

using Gifts = std::vector<std::shared_ptr<IGift>>;

/// Merges gifts of one kind into one.
class IGiftCombiner {
public:
    virtual ~IGiftCombiner() = default;
    /// Null when a gift is of another kind; a lone gift comes back as the same object.
    virtual std::shared_ptr<IGift> Combine(const Gifts& gifts) const = 0;
};

/// Sums the amounts of gifts of kind `T` into a new `T`.
template <class T>
class NumberValueGiftCombiner : public IGiftCombiner {
public:
    std::shared_ptr<IGift> Combine(const Gifts& gifts) const override {
        std::vector<std::shared_ptr<T>> typed;
        for (const auto& gift : gifts) {
            auto one = std::dynamic_pointer_cast<T>(gift);
            if (!one) {
                return nullptr;
            }
            typed.push_back(std::move(one));
        }
        if (typed.size() == 1) {
            return typed.front();
        }
        auto sum = std::make_shared<T>();
        int total = 0;
        for (const auto& one : typed) {
            // Wraps around like the 32-bit sum it stands for.
            total = static_cast<int>(static_cast<unsigned>(total) + static_cast<unsigned>(one->Value()));
        }
        sum->SetValue(total);
        return sum;
    }
};

/// The combiner of each gift kind that has one; kinds without (bricks, frames) pass through unmerged. Kinds are
/// exact: a subclass does not merge with its base.
class RewardCombiner {
public:
    /// Fills the table with the seven kinds of the rewards core; features add their own with `Add`.
    static void Initialize();
    template <class T>
    static void Add() {
        GiftCombiners()[typeid(T)] = std::make_unique<NumberValueGiftCombiner<T>>();
    }

    /// The gifts without a combiner first, in input order, then one gift per merged kind in the order each kind
    /// first appeared. The input gifts are not changed.
    static Gifts Combine(const Gifts& gifts);

private:
    static std::map<std::type_index, std::unique_ptr<IGiftCombiner>>& GiftCombiners();
};

}  // namespace Tavimo::Runtime::Reward
