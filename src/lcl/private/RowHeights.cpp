/*
 * Keeps only the runs of consecutive rows whose height differs from the standard, each with the
 * extra height all earlier runs add. Rows are measured strictly in order, so runs are appended
 * only at the end and stay sorted by first row and by top, which lets Height, Top and RowAt binary
 * search them.
 */
#include "lcl/private/RowHeights.h"

#include <algorithm>

namespace lcl {

void RowHeights::Reset(std::size_t rows, int standard) {
    rows_ = rows;
    measured_ = 0;
    standard_ = standard;
    runs_.clear();
}

void RowHeights::Measure(int height) {
    const std::size_t row = measured_++;
    // Example: standard 20, rows 3 and 4 at 40 make one run (first 3, count 2, extraBefore 0,
    // extra 40); row 7 at 30 starts a new run with extraBefore 40.
    if (height == standard_) return;
    if (!runs_.empty()) {
        Run& last = runs_.back();
        if (last.first + last.count == row && last.height == height) {
            ++last.count;
            return;
        }
    }
    // A new run's extraBefore is the previous run's plus that run's own extra.
    const std::int64_t extra = runs_.empty() ? 0 : runs_.back().extraBefore + runs_.back().Extra(standard_);
    runs_.push_back({row, 1, height, extra});
}

const RowHeights::Run* RowHeights::runFrom(std::size_t row) const {
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), row,
                                        [](std::size_t r, const Run& run) { return r < run.first; });
    return after == runs_.begin() ? nullptr : &*(after - 1);
}

int RowHeights::Height(std::size_t row) const {
    const Run* run = runFrom(row);
    return run && row < run->first + run->count ? run->height : standard_;
}

std::int64_t RowHeights::Top(std::size_t row) const {
    const Run* run = runFrom(row);
    if (!run) return std::int64_t(row) * standard_;
    // Rows past the run add its whole extra. Example from above: Top(8) is 160 + 40 + 10 = 210,
    // the sum of 20, 20, 20, 40, 40, 20, 20 and 30.
    const std::size_t within = std::min(row - run->first, run->count);
    return std::int64_t(row) * standard_ + run->extraBefore +
           std::int64_t(within) * (run->height - standard_);
}

std::size_t RowHeights::RowAt(std::int64_t y) const {
    if (rows_ == 0) return 0;
    y = std::max<std::int64_t>(y, 0);
    // Finds the last run whose top is at or above y. Example: the runs start at 60 and 180; y 205
    // lands 25 into the second run, within its 30, so row 7.
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), y, [this](std::int64_t at, const Run& run) {
        return at < run.Top(standard_);
    });
    std::size_t row;
    if (after == runs_.begin()) {
        row = standard_ > 0 ? std::size_t(y / standard_) : 0;
    } else {
        const Run& run = *(after - 1);
        const std::int64_t into = y - run.Top(standard_);
        const std::int64_t span = std::int64_t(run.count) * run.height;
        if (into < span)
            row = run.first + std::size_t(run.height > 0 ? into / run.height : 0);
        else
            row = run.first + run.count +
                  (standard_ > 0 ? std::size_t((into - span) / standard_) : 0);
    }
    // A point below every row gives the last row.
    return std::min(row, rows_ - 1);
}

}  // namespace lcl
