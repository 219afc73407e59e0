/*
 * Registers the engine's and the framework's types in the global registry before any test runs.
 */
#include <gmock/gmock.h>

#include "engine/data/TypeRegistry.h"
#include "framework/Types.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
    MySystem::RegisterFrameworkTypes(Engine::TypeRegistry::Global());
    return RUN_ALL_TESTS();
}
