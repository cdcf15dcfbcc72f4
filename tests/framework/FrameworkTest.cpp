/*
 * Checks that Register enters ServiceManager in the type table under its name, the way templates
 * look components up, and that the entry's addComponent really puts one on an object.
 */
#include "framework/Framework.h"

#include "engine/records/Types.h"
#include "engine/scene/Scene.h"
#include "framework/services/ServiceManager.h"

#include <gtest/gtest.h>

namespace Brackwell::Runtime {
namespace {

TEST(FrameworkTest, TemplatesCanAddTheServiceManager) {
    Register();
    const Engine::Types::Entry* entry = Engine::Types::Find("ServiceManager");
    ASSERT_NE(entry, nullptr);
    Engine::Object& object = Engine::Scene::Create("services");
    EXPECT_NE(dynamic_cast<ServiceManager*>(&entry->addComponent(object)), nullptr);
    Engine::Scene::Clear();
}

}  // namespace
}  // namespace Brackwell::Runtime
