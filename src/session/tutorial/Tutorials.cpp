/*
 * Ties the tutorials' C++ types to the names by which the engine's type registry knows them.
 */
#include "session/tutorial/Tutorials.h"

#include "engine/records/Types.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animation.h"
#include "engine/world/LineRenderer.h"
#include "session/tutorial/BeginnerTutorial.h"
#include "session/tutorial/LevelTutorial.h"
#include "session/tutorial/TutorialCanvas.h"
#include "session/tutorial/TutorialProvider.h"

namespace Tavimo::Runtime {

void RegisterTutorials() {
    using Engine::Types;
    // The names are plain strings, so renaming a C++ class does not change them. Records are
    // registered under their full dotted name, with `+` before a nested type such as `Server`,
    // while components go by the bare class name.
    Types::Record<Tutorials::LevelTutorial>("Tavimo.Runtime.Tutorials.LevelTutorial");
    Types::Record<Tutorials::SpawnTutorial::Server>("Tavimo.Runtime.Tutorials.SpawnTutorial+Server");
    Types::Component<Tutorials::BeginnerTutorial>("BeginnerTutorial");
    Types::Component<Tutorials::BezierLineRenderer>("BezierLineRenderer");
    Types::Component<TutorialCanvas>("TutorialCanvas");
    Types::Component<TutorialProvider>("TutorialProvider");
    Types::Component<ObjectiveTutorialPopup>("ObjectiveTutorialPopup");
}

}  // namespace Tavimo::Runtime
