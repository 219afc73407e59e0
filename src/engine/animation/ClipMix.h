#pragma once

#include <array>
#include <span>

namespace Engine {

struct AnimationClip;

/// A recipe for a pose: which clips, when, and how much of each. Keeping the recipe instead of the pose is what lets a
/// character that nobody looks at cost almost nothing.
class ClipMix {
public:
    struct Entry {
        const AnimationClip* clip = nullptr;
        float weight = 0;
        /// Seconds into the clip.
        float time = 0;
    };

    /// A full mix drops the entry; those that remain are weighed against each other.
    void Add(const Entry& entry) {
        if (count < entries.size()) entries[count++] = entry;
    }
    void Clear() { count = 0; }
    std::span<Entry> Entries() { return {entries.data(), count}; }
    std::span<const Entry> Entries() const { return {entries.data(), count}; }

private:
    size_t count = 0;
    std::array<Entry, 16> entries;
};

}  // namespace Engine
