#include "home/profile/NamePresenter.h"

#include "engine/ui/Label.h"

namespace Tavimo::Runtime::UI::ProfilePresent {

void NormalNamePresenter::SetName(Engine::UI::Label& label, const std::string& name) const {
    label.SetText(name);
    label.SetColor(color);
    label.SetOutline(outline, outlineWidth);
}

}  // namespace Tavimo::Runtime::UI::ProfilePresent
