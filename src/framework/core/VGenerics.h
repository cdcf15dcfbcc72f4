#pragma once

#include "engine/scene/Component.h"
#include "framework/sdk/host/VGameObj.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Veltra::VeltraCore::Scripts::Utils::Generics {

/// The SDK's plug-ins: each feature's `Register` adds the implementations of an interface that it brings, and
/// `GetInstances` makes one of each, in the order they were added.
///
/// A plug-in that is a component lives on the SDK host object: asking for it again gives the same component, which
/// the scene owns, so its pointer does not keep it alive. Every other plug-in is made afresh and belongs to the
/// caller.
class VGenerics {
public:
    template <class T, class Implementation>
    static void Add() {
        static_assert(std::is_base_of_v<T, Implementation>, "a plug-in must implement its interface");
        static_assert(!std::is_abstract_v<Implementation>, "an abstract class cannot be made");
        static_assert(std::is_default_constructible_v<Implementation>,
                      "a plug-in needs a public constructor without arguments");
        Makers<T>().push_back([] { return std::shared_ptr<T>(GetInstance<Implementation>()); });
    }

    /// One of each plug-in of `T`; one that cannot be made (its constructor throws) is left out and the rest still
    /// come.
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

    /// A component: the one on the SDK host object, added when missing. Anything else: a new one.
    template <class Implementation>
    static std::shared_ptr<Implementation> GetInstance() {
        if constexpr (std::is_base_of_v<Engine::Component, Implementation>) {
            Implementation& component =
                Services::GameObjs::VGameObj::Instance().template AddIfNotExist<Implementation>();
            // Shares no ownership: the pointer is the host's component, and the scene decides its life.
            return std::shared_ptr<Implementation>(std::shared_ptr<void>(), &component);
        } else {
            return std::make_shared<Implementation>();
        }
    }

private:
    template <class T>
    static std::vector<std::function<std::shared_ptr<T>()>>& Makers() {
        static std::vector<std::function<std::shared_ptr<T>()>> makers;
        return makers;
    }
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Generics
