/*
 * Registers the engine's and the kits' types globally before the tests run.
 */
#include <gmock/gmock.h>

#include "engine/data/TypeRegistry.h"
#include "kits/Types.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
    Kits::RegisterKitTypes(Engine::TypeRegistry::Global());
    return RUN_ALL_TESTS();
}
