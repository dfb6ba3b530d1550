#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lcl {

// The heights of a list's rows, measured from the first row on, where
// nearly every row has one standard height: only the runs of rows of other
// heights are kept. The rows not measured yet are taken to be of the
// standard height.
class RowHeights {
public:
    void Reset(std::size_t rows, int standard);

    std::size_t Rows() const { return rows_; }
    int Standard() const { return standard_; }
    // How many rows, from the first, have been measured.
    std::size_t Measured() const { return measured_; }
    // The next row's height.
    void Measure(int height);

    int Height(std::size_t row) const;
    std::int64_t Top(std::size_t row) const;
    std::int64_t Total() const { return Top(rows_); }
    // The row that holds the point that far down, the last one for a point
    // below them all; none (Rows()) when there are no rows.
    std::size_t RowAt(std::int64_t y) const;

private:
    struct Run {
        std::size_t first, count;
        int height;
        std::int64_t extraBefore;  // what the runs before it add to the standard heights
        std::int64_t Top(int standard) const { return std::int64_t(first) * standard + extraBefore; }
        std::int64_t Extra(int standard) const { return std::int64_t(count) * (height - standard); }
    };
    // The last run that starts at or before the row, if any.
    const Run* runFrom(std::size_t row) const;

    std::size_t rows_ = 0, measured_ = 0;
    int standard_ = 0;
    std::vector<Run> runs_;
};

}  // namespace lcl
