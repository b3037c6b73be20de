#pragma once
// A small integer hash (lowbias32) for procedural content that needs a value
// per index rather than a stream: the same on every platform, unlike
// std::hash. Shared by the procedural geometry and textures.
#include <cstdint>

namespace Engine::Math {

inline std::uint32_t Hash32(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace Engine::Math
