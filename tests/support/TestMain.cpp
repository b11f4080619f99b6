/*
 * Runs every Google test under the environment's locale, with the platform layer holding the
 * command line.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "platform/os/OsServices.h"

using namespace mojitally;

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    Platform::SetCommandLine(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
