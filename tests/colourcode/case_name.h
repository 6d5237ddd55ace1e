#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zorvane {

// Names a parameterised test after the `name` field of its case, so a failure names the case.
template <typename Case>
[[nodiscard]] std::string CaseName(const testing::TestParamInfo<Case>& test) {
    return std::string(test.param.name);
}

}  // namespace zorvane
