#pragma once
// SplitMix64 (Steele, Lea and Flood; the published constants): a small
// generator whose output is fixed for a fixed seed on every platform, for
// problems that a number must reproduce everywhere. No standard distribution
// sits on top of it: theirs differ between library versions.
//
//   SplitMix64 r(0);  r.next() -> 0xe220a8397b1dcdaf, then 0x6e789e6aa1b965f4

#include <cstdint>

namespace numeric {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // 0 … n-1 (n > 0), by the remainder: deterministic, nearly uniform for small n.
    std::uint32_t below(std::uint32_t n) { return std::uint32_t(next() % n); }

private:
    std::uint64_t state_;
};

}  // namespace numeric
