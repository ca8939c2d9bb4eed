// Gauss-Jordan inversion with full pivoting.
#include "kernel/MatrixInversion.h"

#include "common/VbError.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Geometry {

namespace {

// Stores v in a Single cell; false when it leaves the Single range.
bool Store(float& cell, double v) {
    // The negated comparison refuses NaN along with values that are too large.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
    cell = static_cast<float>(v);
    return true;
}

void SwapRows(SingleMatrix& m, int n, int r1, int r2) {
    for (int j = 1; j <= n; ++j) std::swap(m[r1][j], m[r2][j]);
}

void SwapColumns(SingleMatrix& m, int n, int c1, int c2) {
    for (int i = 1; i <= n; ++i) std::swap(m[i][c1], m[i][c2]);
}

// The elimination step about the pivot m(k, k).
bool Eliminate(SingleMatrix& m, int n, int k) {
    // From here on the pivot cell holds the reciprocal, and the steps below use it as rounded to
    // Single.
    if (!Store(m[k][k], 1.0 / m[k][k])) return false;
    const double pivot = m[k][k];
    // Row k is scaled first because the update of the other rows reads its new values.
    for (int j = 1; j <= n; ++j)
        if (j != k && !Store(m[k][j], m[k][j] * pivot)) return false;
    for (int i = 1; i <= n; ++i) {
        if (i == k) continue;
        for (int j = 1; j <= n; ++j)
            if (j != k && !Store(m[i][j], m[i][j] - double(m[i][k]) * m[k][j])) return false;
    }
    // Column k supplies the multipliers m[i][k] for the loop above, so it may be overwritten only
    // after that loop is done.
    for (int i = 1; i <= n; ++i)
        if (i != k && !Store(m[i][k], -double(m[i][k]) * pivot)) return false;
    return true;
}

}  // namespace

bool InvertMatrix(int16_t n, SingleMatrix& m) {
    if (n < 0 || n > 3) throw SubscriptError();
    std::array<int, 4> rowOf{0, 1, 2, 3};
    std::array<int, 4> colOf{0, 1, 2, 3};
    for (int k = 1; k <= n; ++k) {
        double dmax = 0;
        for (int i = k; i <= n; ++i) {
            for (int j = k; j <= n; ++j) {
                const double magnitude = std::fabs(m[i][j]);
                // Strictly greater keeps the first of equal candidates; rows and columns before k
                // already served as pivots and are not searched.
                if (magnitude > dmax) {
                    dmax = magnitude;
                    rowOf[k] = i;
                    colOf[k] = j;
                }
            }
        }
        // True once the largest remaining magnitude is about 1.1e-16 or less, an absolute limit
        // that does not scale with the matrix.
        if (dmax + 1.0 == 1.0) return false;
        if (rowOf[k] != k) SwapRows(m, n, k, rowOf[k]);
        if (colOf[k] != k) SwapColumns(m, n, k, colOf[k]);
        if (!Eliminate(m, n, k)) return false;
    }
    // Undoes the swaps in reverse order with the roles exchanged, since a row swap in the matrix
    // is a column swap in its inverse. For rows (0, 2) and (4, 0), the swapped matrix inverts to
    // (0.25, 0) and (0, 0.5), and exchanging columns 1 and 2 gives (0, 0.25) and (0.5, 0).
    for (int k = n; k >= 1; --k) {
        if (colOf[k] != k) SwapRows(m, n, k, colOf[k]);
        if (rowOf[k] != k) SwapColumns(m, n, k, rowOf[k]);
    }
    return true;
}

}  // namespace Geometry
