#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>
#include <vector>

namespace WheelUI {

/// One prize of the wheel, as its template sets it.
struct WheelPiece {
    std::string icon;
    std::shared_ptr<IGift> gift;
    /// Its weight against the others; 0 is never drawn.
    float chance = 100;
    /// Filled by the wheel: its place, and the running total of the chances up to and including it.
    int Index = 0;
    double Weight = 0;

    std::string Amount() const { return gift ? gift->ToText() : std::string(); }

    DESCRIBE(WheelPiece, (), (icon, gift, chance))
};

/// A wheel of prizes that lays its pieces out clockwise from the top, turns for a few seconds and stops with the
/// drawn piece under the pointer above it. The draw is made when the spin starts.
class PickerWheel : public Engine::Component {
public:
    static constexpr float SPIN_SECONDS = 4.5f;
    static constexpr int TURNS = 5;

    /// The piece for a draw in [0, total of the chances): the first piece of non-zero chance whose running total
    /// reaches past the draw, so that a piece of chance 0 is never drawn, even at a draw of 0. -1 without any.
    static int Pick(const std::vector<WheelPiece>& pieces, double draw);

    void Spin();
    bool Spinning() const { return spinning; }
    const std::vector<WheelPiece>& Pieces() const { return wheelPieces; }

    Engine::Notice<> onSpinStart;
    Engine::Notice<const WheelPiece&> onSpinEnd;

protected:
    void OnCreate() override;

private:
    void LayOut();

    std::vector<WheelPiece> wheelPieces;
    /// The disc that turns, with the pieces on it.
    Engine::Ref<Engine::Transform> wheel;
    std::string pieceTemplate = "wheel-piece";
    float radius = 200;
    bool spinning = false;
    float angle = 0;

    DESCRIBE(PickerWheel, (), (wheelPieces, wheel, pieceTemplate, radius, Spin))
};

}  // namespace WheelUI
