/*
 * Registers the game's types once, before any test can run.
 */
#include "app/RegisterTypes.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    Lanternbrook::RegisterAllTypes();
    return RUN_ALL_TESTS();
}
