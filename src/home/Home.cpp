#include "home/Home.h"

#include "engine/records/Types.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/transitions/TransitionControl.h"
#include "framework/widgets/SimpleSlider.h"
#include "home/screen/UIHome.h"

namespace Tavimo::Runtime {

void RegisterHome() {
    using Engine::Types;
    Types::Component<UIHome>("UIHome", UIHome::EXECUTION_ORDER);
    Types::Component<UILevel>("UILevel");
    Types::Component<UILevelDisplay>("UILevelDisplay");
    Types::Component<UICoinDisplay>("UICoinDisplay");
    Types::Component<UIManager>("UIManager");
}

}  // namespace Tavimo::Runtime
