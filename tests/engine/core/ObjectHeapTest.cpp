/*
 * Checks where the heap places objects by comparing raw addresses. One test makes objects of two
 * sizes in turn and expects those of one size to lie at an even step; the other allocates and
 * frees directly, across groups. Both are skipped under the address sanitizer.
 */
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/ObjectHeap.h"

namespace Engine {
namespace {

/// Of sizes that no object of the engine has, so that each starts a fresh run of cells.
struct Part : Object {
    std::array<char, 4000> payload{};
};
struct Other : Object {
    std::array<char, 3000> payload{};
};

bool Aligned(const void* memory) {
    return reinterpret_cast<uintptr_t>(memory) % alignof(std::max_align_t) == 0;
}

TEST(ObjectHeap, ObjectsOfOneSizeLieTogetherWhateverIsMadeBetweenAndAFreedPlaceIsUsedAgain) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    GTEST_SKIP() << "objects come from the general heap, so that the sanitizer sees each one";
#endif
    auto first = std::make_unique<Part>();
    const auto between = std::make_unique<Other>();
    auto second = std::make_unique<Part>();
    const auto alsoBetween = std::make_unique<Other>();
    const auto third = std::make_unique<Part>();
    EXPECT_TRUE(Aligned(first.get()) && Aligned(second.get()) && Aligned(between.get()));
    // The subtraction is unsigned, so a second object placed below the first would give a huge
    // step and fail the upper bound. That bound leaves room for alignment padding only.
    const auto step = reinterpret_cast<uintptr_t>(second.get()) - reinterpret_cast<uintptr_t>(first.get());
    EXPECT_GE(step, sizeof(Part));
    EXPECT_LT(step, sizeof(Part) + alignof(std::max_align_t));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(third.get()) - reinterpret_cast<uintptr_t>(second.get()), step);

    Part* const freed = second.get();
    second.reset();
    // The temporary dies at the end of this statement. An object of another size must not take the
    // freed cell, which the next line then expects to get back.
    EXPECT_NE(static_cast<void*>(std::make_unique<Other>().get()), static_cast<void*>(freed));
    EXPECT_EQ(std::make_unique<Part>().get(), freed);
}

TEST(ObjectHeap, AFreedPlaceServesEitherGroupSoThatMakingAndFreeingOverAndOverTakesNoMoreMemory) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    GTEST_SKIP() << "objects come from the general heap, so that the sanitizer sees each one";
#endif
    using ObjectHeap::Group;
    // A size that no object of the engine has.
    constexpr size_t size = 3504;
    for (const auto& [made, madeAgain] :
         {std::pair{Group::busy, Group::busy}, {Group::common, Group::busy}, {Group::busy, Group::common}}) {
        void* const first = ObjectHeap::Allocate(size, made);
        // Free is told the size but not the group, so the same cell has to come back even when the
        // next request names the other group.
        ObjectHeap::Free(first, size);
        void* const second = ObjectHeap::Allocate(size, madeAgain);
        EXPECT_EQ(second, first);
        ObjectHeap::Free(second, size);
    }
}

}  // namespace
}  // namespace Engine
