#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math/Random.h"

/// An index outside the list changes nothing.
namespace MySystem::ExtList {

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// Moves one element; those between its two places keep their order.
template <class T>
void Arrange(std::vector<T>& list, int currentIndex, int targetIndex) {
    if (!HasIndex(list, currentIndex) || !HasIndex(list, targetIndex)) return;
    const int step = currentIndex < targetIndex ? 1 : -1;
    for (int i = currentIndex; i != targetIndex; i += step) std::swap(list[i], list[i + step]);
}

template <class T>
void RemoveArrangeAt(std::vector<T>& list, int index) {
    if (HasIndex(list, index)) list.erase(list.begin() + index);
}

/// In constant time: the last element takes the place of the removed one.
template <class T>
void RemoveSwapAt(std::vector<T>& list, int index) {
    if (!HasIndex(list, index)) return;
    std::swap(list[index], list.back());
    list.pop_back();
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = std::ssize(list); n > 1; --n) std::swap(list[Engine::Random::Range(0, n)], list[n - 1]);
}

}  // namespace MySystem::ExtList
