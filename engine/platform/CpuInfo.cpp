/*
 * Counts the cores in the scheduler's affinity mask on Linux and Android, and uses SDL's count
 * elsewhere or when that query fails.
 */
#include "engine/platform/CpuInfo.h"

#include <SDL.h>

#if defined(__linux__) || defined(__ANDROID__)
#include <sched.h>
#endif

#include <algorithm>

namespace Engine::Platform {

int UsableCoreCount()
{
#if defined(__linux__) || defined(__ANDROID__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
#endif
    return std::max(1, SDL_GetCPUCount());
}

} // namespace Engine::Platform
