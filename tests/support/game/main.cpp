/*
 * Registers the game's types once, before the tests run.
 */
#include <gmock/gmock.h>

#include "app/GameTypes.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    MySystem::RegisterGameTypes();
    return RUN_ALL_TESTS();
}
