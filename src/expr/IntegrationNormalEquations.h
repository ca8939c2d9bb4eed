// The solution of the normal equations of a small least-squares fit: Gaussian elimination with
// partial pivoting on the augmented matrix.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace Integration::detail {

// The x of a x = b for the rows [a | b] given; nothing where a pivot is 0 (dependent columns).
template <size_t N>
std::optional<std::array<double, N>> SolveNormalEquations(std::array<std::array<double, N + 1>, N> m) {
    for (size_t i = 0; i < N; ++i) {
        size_t pivot = i;
        for (size_t r = i + 1; r < N; ++r)
            if (std::fabs(m[r][i]) > std::fabs(m[pivot][i])) pivot = r;
        std::swap(m[i], m[pivot]);
        if (!(std::fabs(m[i][i]) > 0)) return std::nullopt;
        for (size_t r = i + 1; r < N; ++r) {
            const double factor = m[r][i] / m[i][i];
            for (size_t c = i; c <= N; ++c) m[r][c] -= factor * m[i][c];
        }
    }
    std::array<double, N> x{};
    for (size_t i = N; i-- > 0;) {
        double sum = m[i][N];
        for (size_t j = i + 1; j < N; ++j) sum -= m[i][j] * x[j];
        x[i] = sum / m[i][i];
    }
    return x;
}

}  // namespace Integration::detail
