#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>

class IPresenter;

/// A button that claims one gift straight away, for `adWhere`.
class GiftClaimButton : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;
    virtual std::shared_ptr<IGift> GiftValue() const = 0;
    virtual void SetGiftValue(std::shared_ptr<IGift> gift) = 0;
    virtual void OnButtonClick();

protected:
    std::string adWhere;

    DESCRIBE(GiftClaimButton, (), (adWhere))
};

/// A claim button that shows its gift's amount in a presenter when it is made.
class GiftClaimButtonPresenter : public GiftClaimButton {
public:
    std::shared_ptr<IGift> GiftValue() const override { return giftValue; }
    void SetGiftValue(std::shared_ptr<IGift> gift) override { giftValue = std::move(gift); }

protected:
    void OnCreate() override;

private:
    /// The object whose presenter shows the amount.
    Engine::Ref<Engine::Object> presenter;
    std::shared_ptr<IGift> giftValue;

    DESCRIBE(GiftClaimButtonPresenter, (GiftClaimButton), (presenter, giftValue))
};
