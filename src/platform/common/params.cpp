/*
 * Hands out the command-line parameters, without the program name, one by one in order, and rounds
 * and truncates doubles.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {
std::vector<std::string> g_params;
size_t g_next_param = 0;
}  // namespace

void platform_set_command_line(int argc, char** argv) {
    g_params.clear();
    // A null argv entry becomes "".
    for (int i = 1; i < argc; ++i) g_params.emplace_back(argv[i] ? argv[i] : "");
    g_next_param = 0;
}

std::string proc_next_param() {
    if (g_next_param >= g_params.size()) return "";
    return g_params[g_next_param++];
}

double math_round(double value, int mode) {
    switch (mode) {
        case round_down: return std::floor(value);
        case round_up: return std::ceil(value);
        default: return std::round(value);  // halves away from zero
    }
}

int64_t math_trunc(double value) {
    // NaN is the only value unequal to itself and gives 0.
    if (!(value == value)) return 0;
    // 9.2e18 lies just under 2^63, so the cast below stays within range.
    if (value >= 9.2e18) return INT64_MAX;
    if (value <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(value);
}
