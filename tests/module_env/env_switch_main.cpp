// Checks the module flag that "YPF_BRQ_CIRCLE_CTR_RAD" sets at load. The module's objects are linked
// in, so their initializers have run before main. Argument: the expected flag (0 or 1).

#include "KVRWFXModuleState.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const int expected = std::atoi(argv[1]);
    const int actual = KVRWFXModuleState::circleCtrRadSwitch;
    std::printf("circle centre-and-radius switch: %d (expected %d)\n", actual, expected);
    return actual == expected ? 0 : 1;
}
