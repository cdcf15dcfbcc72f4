#pragma once

#include <concepts>

namespace Tavimo::Runtime {

/// The mark of every signal type: a plain record broadcast on `Engine::Signals`, named with the ending `Signal`.
struct ISignal {};

template <class T>
concept Signal = std::derived_from<T, ISignal>;

}  // namespace Tavimo::Runtime
