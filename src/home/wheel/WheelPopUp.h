#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/popups/IPopUp.h"

#include <string>

namespace Engine::UI {
class Label;
}

namespace WheelUI {

class PickerWheel;
struct WheelPiece;

/// The lucky wheel. While enough wins are counted it offers one spin; the prize is granted as the wheel stops and
/// shown in the reward popup. Every tap is held off while the wheel turns.
class WheelPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "WheelPopup";
    static constexpr const char* REWARD_REASON = "LuckyWheel";

    static void Open();
    void RefreshAll();
    void RefreshButton(bool canSpin);
    void OnSpinStart();
    void OnSpinEnd(const WheelPiece& piece);

    /// "RRGGBB", upper case.
    static std::string HexOf(Engine::Color color);

protected:
    void OnStart() override;
    void OnEnable() override { RefreshAll(); }

private:
    Engine::Ref<PickerWheel> pickerWheel;
    Engine::Ref<Engine::Object> spinButton;
    Engine::Ref<Engine::Object> lockButton;
    Engine::Ref<Engine::UI::Label> info;
    Engine::Color levelColor = Engine::Color::Hex(0xF5515F);
    Engine::Color startSpinColor = Engine::Color::Hex(0x5CD150);

    DESCRIBE(WheelPopUp, (), (pickerWheel, spinButton, lockButton, info, levelColor, startSpinColor))
};

/// The home screen's wheel button.
class WheelButton : public Engine::Component {
public:
    void Open() { WheelPopUp::Open(); }

    DESCRIBE(WheelButton, (), (Open))
};

}  // namespace WheelUI
