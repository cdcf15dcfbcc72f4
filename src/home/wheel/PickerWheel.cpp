/*
 * Draws a prize by weight and turns the disc until that prize is at the top. OnCreate gives each
 * piece its index and running total, on which both the layout and Spin depend. Spin settles the
 * result first, then a tween drives the angle towards it, and onSpinEnd hands out the drawn piece
 * once the tween completes.
 */
#include "home/wheel/PickerWheel.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <cmath>
#include <numbers>

namespace WheelUI {

int PickerWheel::Pick(const std::vector<WheelPiece>& pieces, double draw) {
    double total = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].chance <= 0) {
            continue;
        }
        total += pieces[i].chance;
        // With chances 50, 0, 50, a draw of 49 gives piece 0. A draw of 50 is not below the first
        // total of 50, skips the zero piece and gives piece 2.
        if (draw < total) {
            return static_cast<int>(i);
        }
    }
    // A draw at the very top of the range: the last piece that can be drawn.
    for (size_t i = pieces.size(); i-- > 0;) {
        if (pieces[i].chance > 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PickerWheel::OnCreate() {
    double total = 0;
    for (size_t i = 0; i < wheelPieces.size(); ++i) {
        // A negative chance adds nothing, in line with Pick, which skips it. The last Weight is
        // thus the total that Spin scales its draw by.
        total += std::max(0.0f, wheelPieces[i].chance);
        wheelPieces[i].Index = static_cast<int>(i);
        wheelPieces[i].Weight = total;
    }
    LayOut();
}

void PickerWheel::LayOut() {
    if (!wheel || wheelPieces.empty()) {
        return;
    }
    const float step = 360.0f / static_cast<float>(wheelPieces.size());
    for (const WheelPiece& piece : wheelPieces) {
        Engine::Object& view = Engine::Templates::Instantiate(pieceTemplate, &wheel->GetObject());
        // Negative angles run clockwise and 90 degrees is the top. With eight pieces the step is
        // 45, so piece 2 gets -90 degrees and sits at (radius, 0), on the right.
        const float degrees = -step * static_cast<float>(piece.Index);
        const float radians = (90.0f + degrees) * std::numbers::pi_v<float> / 180.0f;
        view.GetTransform().SetLocalPosition({radius * std::cos(radians), radius * std::sin(radians), 0});
        view.GetTransform().SetLocalEulerAngles({0, 0, degrees});
        if (Engine::Object* icon = view.Find("Icon")) {
            if (auto* image = icon->GetComponent<Engine::UI::Image>()) {
                image->SetSprite(piece.icon);
            }
        }
        if (Engine::Object* amount = view.Find("Amount")) {
            if (auto* label = amount->GetComponent<Engine::UI::Label>()) {
                label->SetText(piece.Amount());
            }
        }
    }
}

void PickerWheel::Spin() {
    if (spinning || !wheel || wheelPieces.empty()) {
        return;
    }
    const double total = wheelPieces.back().Weight;
    const int picked = Pick(wheelPieces, Engine::Random::Range(0.0f, 1.0f) * total);
    // No piece has a chance above 0; leaving here, before spinning is set, keeps the wheel from
    // being stuck as turning.
    if (picked < 0) {
        return;
    }
    // Set before the notice, so a listener that calls Spin again is turned away.
    spinning = true;
    onSpinStart();
    // A piece sits at -step * index; turning the disc by as much the other way brings it under the pointer.
    const float step = 360.0f / static_cast<float>(wheelPieces.size());
    const float rest = std::fmod(step * static_cast<float>(picked), 360.0f);
    const float start = std::fmod(angle, 360.0f);
    // Full turns plus the forward distance to the rest angle; the added 360 keeps that distance
    // from being negative. With eight pieces, start 315 and piece 3 at rest 135, the distance is
    // 180 and the end 2295, which is 135 after six full turns.
    const float end = start + 360.0f * TURNS + std::fmod(rest - start + 360.0f, 360.0f);
    angle = start;
    const Engine::Ref<PickerWheel> self(this);
    Engine::Tweens::To([this] { return angle; },
                       [this](float value) {
                           angle = value;
                           if (wheel) {
                               wheel->SetLocalEulerAngles({0, 0, std::fmod(value, 360.0f)});
                           }
                       },
                       end, SPIN_SECONDS)
        .SetEase(Engine::Ease::OutCubic)
        .SetLink(*this)
        .OnComplete([self, picked] {
            if (!self) {
                return;
            }
            // Cleared before the notice, so a listener may already start the next spin.
            self->spinning = false;
            self->onSpinEnd(self->wheelPieces[picked]);
        });
}

}  // namespace WheelUI
