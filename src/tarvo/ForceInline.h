#pragma once

// For the small steps of the block loops, whatever the optimiser's size
// limits: a call would pass vectors and recursion states through memory.
#if defined(_MSC_VER)
#define TARVO_FORCE_INLINE __forceinline
#else
#define TARVO_FORCE_INLINE inline __attribute__((always_inline))
#endif
