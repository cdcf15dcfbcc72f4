#include "framework/Framework.h"

#include "engine/templates/Template.h"
#include "framework/audio/Audio.h"
#include "framework/effects/RandomTimeEffect.h"
#include "framework/lists/ListView.h"
#include "framework/lists/NumberedRows.h"
#include "framework/lists/SimpleListView.h"
#include "framework/services/ServiceManager.h"

namespace Brackwell::Runtime {

void Register() {
    Engine::Types::Component<ServiceManager>("ServiceManager");
    Tavimo::Runtime::Leaderboard::CustomListView::Register();
    Pennick::Register();
    Lists::RegisterNumberedRows();
    Tavimo::Runtime::UI::RegisterAudio();
    Tavimo::Runtime::UI::RegisterEffects();
}

}  // namespace Brackwell::Runtime
