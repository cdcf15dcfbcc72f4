#pragma once

namespace Tavimo::Runtime::Event::ColorHoard {

/// The colour hoard's components, popups and messages.
void RegisterHoard();

}  // namespace Tavimo::Runtime::Event::ColorHoard
