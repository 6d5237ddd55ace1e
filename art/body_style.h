#pragma once

namespace zorvane::art {

// The two body paints of our resistor pictures: the beige of carbon-film parts and the blue of
// metal-film parts.
enum class BodyStyle { Neutral, Blue };

}  // namespace zorvane::art
