#pragma once

#include <gmpxx.h>

#include "network.h"
#include "stock.h"

namespace zorvane {

// A resistance or a share as an exact fraction. The values of four parts in milliohms joined in
// series and parallel outgrow 128 bits, so the fractions are GMP's, which grow as needed.
using ExactValue = mpq_class;

[[nodiscard]] ExactValue ExactPart(Milliohms value);

[[nodiscard]] ExactValue ExactJoin(Joint joint, const ExactValue& a, const ExactValue& b);

// The network's resistance in milliohms.
[[nodiscard]] ExactValue ExactResistance(const Network& network);

}  // namespace zorvane
