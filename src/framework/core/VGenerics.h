#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Veltra::VeltraCore::Scripts::Utils::Generics {

/// The SDK's plug-ins: each feature's `Register` adds the implementations of an interface that it brings, and
/// `GetInstances` makes one of each, in the order they were added.
class VGenerics {
public:
    template <class T, class Implementation>
    static void Add() {
        static_assert(std::is_base_of_v<T, Implementation>, "a plug-in must implement its interface");
        static_assert(!std::is_abstract_v<Implementation>, "an abstract class cannot be made");
        static_assert(std::is_default_constructible_v<Implementation>,
                      "a plug-in needs a public constructor without arguments");
        static_assert(!std::is_base_of_v<Engine::Component, Implementation>,
                      "a component plug-in lives on the SDK host object, which this table does not make");
        Makers<T>().push_back([] { return std::make_shared<Implementation>(); });
    }

    /// New instances that belong to the caller; one whose constructor throws is left out and the rest still come.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetInstances() {
        std::vector<std::shared_ptr<T>> made;
        for (const auto& make : Makers<T>()) {
            try {
                made.push_back(make());
            } catch (const std::exception&) {
                // One broken plug-in must not keep the others from starting.
            }
        }
        return made;
    }

private:
    template <class T>
    static std::vector<std::function<std::shared_ptr<T>()>>& Makers() {
        static std::vector<std::function<std::shared_ptr<T>()>> makers;
        return makers;
    }
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Generics
