#pragma once

#include <algorithm>
#include <vector>

// The figures a benchmark prints for one measured step over its rounds.
struct BenchSummary {
    double median = 0;
    double min = 0;
    double max = 0;
};

inline BenchSummary summarize(std::vector<double> values)
{
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

inline double median(std::vector<double> values)
{
    return summarize(std::move(values)).median;
}
