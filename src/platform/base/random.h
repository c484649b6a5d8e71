#pragma once

#include <cstdint>
#include <iterator>

namespace tessaly {

// A small seeded generator whose draws are the same with every standard library. Not for secrets.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed = 0) : state(seed) {}

    constexpr std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    // From `low` up to, and not including, `high`; `low` when that leaves nothing.
    constexpr int Range(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
    }

    constexpr float Range(float low, float high) { return low + (high - low) * Unit(); }

    // From 0 up to, and not including, 1.
    constexpr float Unit() { return static_cast<float>(Next() >> 40) / (1 << 24); }

    template <std::random_access_iterator Iterator>
    constexpr void Shuffle(Iterator first, Iterator last) {
        for (auto count = static_cast<int>(last - first); count > 1; --count) {
            std::iter_swap(first + (count - 1), first + Range(0, count));
        }
    }

private:
    std::uint64_t state;
};

}  // namespace tessaly
