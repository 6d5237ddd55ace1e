#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "network.h"

namespace zorvane {

// Each network of k parts is one or two parts from a sorted table (the inner value Y) joined with
// the rest of its parts (the outer parts), and its resistance grows with Y and with every outer
// part. So for each choice of outer parts the best Y lies next to the one value that would meet
// the target; a shape says which table Y comes from and how the outer parts join it.

enum class InnerKind : std::uint8_t { Single, SeriesPair, ParallelPair };

enum class OuterKind : std::uint8_t {
    None,        // the network is Y
    Single,      // Y joined with one part c
    Pair,        // Y joined with a pair from a table
    TwoSingles,  // Y joined with c, that joined with d
};

struct Shape {
    InnerKind inner;
    OuterKind outer;
    Joint first = Joint::Series;      // how Y meets the outer part or pair
    Joint second = Joint::Series;     // TwoSingles: how that meets d
    Joint outerPair = Joint::Series;  // Pair: the outer table's joint
};

namespace shapes {

constexpr Joint kSer = Joint::Series;
constexpr Joint kPar = Joint::Parallel;

// Every arrangement once at least (2, 4 and 10 of them for two, three and four parts).
inline constexpr std::array<Shape, 1> kOnePart = {{{InnerKind::Single, OuterKind::None}}};
inline constexpr std::array<Shape, 2> kTwoParts = {{
    {InnerKind::Single, OuterKind::Single, kSer},
    {InnerKind::Single, OuterKind::Single, kPar},
}};
inline constexpr std::array<Shape, 4> kThreeParts = {{
    {InnerKind::SeriesPair, OuterKind::Single, kSer},    // a + b + c
    {InnerKind::SeriesPair, OuterKind::Single, kPar},    // (a + b) || c
    {InnerKind::ParallelPair, OuterKind::Single, kSer},  // (a || b) + c
    {InnerKind::ParallelPair, OuterKind::Single, kPar},  // a || b || c
}};
// The largest shapes first, so that two threads taking the next shape as they finish end
// together; those whose halves come from one table last, as they choose the half to try by
// the band the others have narrowed.
inline constexpr std::array<Shape, 10> kFourParts = {{
    {InnerKind::ParallelPair, OuterKind::TwoSingles, kPar, kSer},  // (a || b || c) + d
    {InnerKind::SeriesPair, OuterKind::TwoSingles, kSer, kPar},    // (a + b + c) || d
    {InnerKind::ParallelPair, OuterKind::TwoSingles, kSer, kPar},  // ((a || b) + c) || d
    {InnerKind::SeriesPair, OuterKind::TwoSingles, kPar, kSer},    // ((a + b) || c) + d
    {InnerKind::ParallelPair, OuterKind::Pair, kSer, kSer, kSer},  // (a || b) + c + d
    {InnerKind::SeriesPair, OuterKind::Pair, kPar, kSer, kPar},    // (a + b) || c || d
    {InnerKind::SeriesPair, OuterKind::Pair, kSer, kSer, kSer},    // a + b + c + d
    {InnerKind::ParallelPair, OuterKind::Pair, kPar, kSer, kPar},  // a || b || c || d
    {InnerKind::ParallelPair, OuterKind::Pair, kSer, kSer, kPar},  // (a || b) + (c || d)
    {InnerKind::SeriesPair, OuterKind::Pair, kPar, kSer, kSer},    // (a + b) || (c + d)
}};

}  // namespace shapes

// The shapes of networks of `parts` parts, 1 to 4.
[[nodiscard]] inline std::span<const Shape> ShapesOf(int parts) {
    switch (parts) {
        case 1:
            return shapes::kOnePart;
        case 2:
            return shapes::kTwoParts;
        case 3:
            return shapes::kThreeParts;
        default:
            return shapes::kFourParts;
    }
}

}  // namespace zorvane
