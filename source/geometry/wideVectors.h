#pragma once

// A loop that the compiler runs several elements at a time can get a second copy built for the
// wider vectors of AVX2, picked at run time where the processor has them. Both copies give the
// same results bit for bit: the operations are the same IEEE operations in the same order, only
// more of them at once, since nothing is ever fused or reordered (-ffp-contract=off, no
// fast-math).
//
// VELTRACE_TARGET_AVX2 marks the wide copy of such a function. Where no such copy can be built
// the mark is empty and hasAvx2() false; a wide copy is called only when hasAvx2() is true.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VELTRACE_TARGET_AVX2 __attribute__((target("avx2")))
#define VELTRACE_HAS_AVX2_COPIES 1
#else
#define VELTRACE_TARGET_AVX2
#define VELTRACE_HAS_AVX2_COPIES 0
#endif

namespace geometry {

inline bool hasAvx2() {
#if VELTRACE_HAS_AVX2_COPIES
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

}  // namespace geometry
