/*
 * Builds a badge's endless bob as one looping tween sequence. OnCreate caches the rest position
 * and the first clip's name and length, OnEnable builds the sequence from them, and OnDisable
 * kills it through its target.
 */
#include "framework/widgets/NotificationTag.h"

#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animation.h"

namespace Tavimo::Runtime::UI {

void NotificationTag::SetNameTag(std::string text) {
    if (tagName) {
        tagName->SetText(std::move(text));
    }
}

void NotificationTag::OnCreate() {
    rectTransform = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    animator = GetComponent<Engine::World::Animation>();
    if (animator && !animator->clips.empty()) {
        clip = animator->clips.front().name;
        clipLength = animator->clips.front().length;
    }
    if (rectTransform) {
        const Engine::Vector2 position = rectTransform->AnchoredPosition();
        start = {position.x, position.y, 0};
    }
}

void NotificationTag::OnEnable() {
    if (!rectTransform) {
        return;
    }
    const Engine::Vector2 rest(start);
    const Engine::Vector2 up = rest + Engine::Vector2(offsetY);
    Engine::Sequence bob;
    // With the default 1 s wait and a 0.5 s clip, one round takes 1 + 0.3 + 0.5 + 0.3 = 2.1 s.
    bob.AppendInterval(timeOffset);
    bob.Append(Engine::Tweens::To(rectTransform->AnchoredPositionProperty(), up, BOB_SECONDS));
    Engine::Ref<NotificationTag> self(this);
    bob.AppendCallback([self] {
        if (self && self->animator && !self->clip.empty()) {
            self->animator->Play(self->clip);
        }
    });
    // Without a clip the length stays 0, so the badge turns back at once.
    bob.AppendInterval(clipLength);
    bob.Append(Engine::Tweens::To(rectTransform->AnchoredPositionProperty(), rest, BOB_SECONDS));
    // The target must be this component, since OnDisable kills by it.
    bob.SetLoops(-1).SetTarget(*this);
}

void NotificationTag::OnDisable() {
    Engine::Tweens::Kill(*this);
}

}  // namespace Tavimo::Runtime::UI
