/*
 * Registers the engine's types once, before any test loads content that names them.
 */
#include <gmock/gmock.h>

#include "engine/Types.h"
#include "engine/data/TypeRegistry.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
    return RUN_ALL_TESTS();
}
