// Gauss-Jordan inversion of small matrices with full pivoting.
#include "kernel/MatrixInversion.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

using Geometry::InvertMatrix;
using Geometry::SingleMatrix;

namespace {

// A matrix whose row and column 0 hold a marker; the rows given fill indices 1 to n.
SingleMatrix Matrix(std::initializer_list<std::initializer_list<float>> rows) {
    SingleMatrix m{};
    for (auto& row : m) row.fill(0);
    // Indices 1 to 3 hold the matrix, so the marker in row and column 0 shows up any write outside
    // it.
    for (int j = 0; j < 4; ++j) m[0][j] = m[j][0] = -5;
    int i = 1;
    // Rows or values not given stay 0, so an empty list makes the zero matrix. Nothing checks the
    // size: more than three rows or columns would run past the array.
    for (const auto& row : rows) {
        int j = 1;
        for (float v : row) m[i][j++] = v;
        ++i;
    }
    return m;
}

// Multiplies the original by the inverse and expects the identity within 1e-5, which needs no
// precomputed inverses. It then checks that the marker in row and column 0 survived.
void ExpectInverse(const SingleMatrix& original, const SingleMatrix& inverse, int n) {
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            double sum = 0;
            for (int k = 1; k <= n; ++k) sum += double(original[i][k]) * inverse[k][j];
            EXPECT_NEAR(sum, i == j ? 1 : 0, 1e-5) << i << "," << j;
        }
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(inverse[0][j], -5);
        EXPECT_EQ(inverse[j][0], -5);
    }
}

}  // namespace

TEST(InvertMatrix, InvertsInPlace) {
    const struct {
        const char* name;
        int n;
        SingleMatrix m;
    } cases[] = {
        {"identity", 3, Matrix({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})},
        {"exchange", 2, Matrix({{0, 1}, {1, 0}})},
        {"pivot off the diagonal", 3, Matrix({{0, 2, 1}, {1, 0, 0}, {3, 1, 2}})},
        {"general", 3, Matrix({{4, -2, 1}, {3, 6, -4}, {2, 1, 8}})},
        {"one by one", 1, Matrix({{4}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Inversion overwrites its argument, so a copy is inverted and the case keeps the original
        // for the product.
        SingleMatrix m = c.m;
        ASSERT_TRUE(InvertMatrix(int16_t(c.n), m));
        ExpectInverse(c.m, m, c.n);
    }
    SingleMatrix identity = Matrix({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    ASSERT_TRUE(InvertMatrix(3, identity));
    EXPECT_EQ(identity, Matrix({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    // The exchange matrix is its own inverse. Its zero diagonal forces a pivot from elsewhere, and
    // the results must be exact, marker included.
    SingleMatrix exchange = Matrix({{0, 1}, {1, 0}});
    ASSERT_TRUE(InvertMatrix(2, exchange));
    EXPECT_EQ(exchange, Matrix({{0, 1}, {1, 0}}));
}

// Only the return value is checked here; what a failed inversion leaves in the matrix is left
// open. In the dependent case the third row is the sum of the first two.
TEST(InvertMatrix, SingularMatricesFail) {
    const struct {
        const char* name;
        int n;
        SingleMatrix m;
    } cases[] = {
        {"equal rows", 2, Matrix({{1, 2}, {1, 2}})},
        {"zero row", 3, Matrix({{1, 2, 3}, {0, 0, 0}, {4, 5, 6}})},
        {"dependent rows", 3, Matrix({{1, 2, 3}, {4, 5, 6}, {5, 7, 9}})},
        {"zero", 3, Matrix({})},
    };
    for (const auto& c : cases) {
        SingleMatrix m = c.m;
        EXPECT_FALSE(InvertMatrix(int16_t(c.n), m)) << c.name;
    }
}

TEST(InvertMatrix, SizeOutsideTheArrayIsASubscriptError) {
    SingleMatrix m = Matrix({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    EXPECT_THROW(InvertMatrix(4, m), SubscriptError);
    EXPECT_THROW(InvertMatrix(-1, m), SubscriptError);
    // Size 0 is allowed and succeeds, as there is nothing to invert.
    EXPECT_TRUE(InvertMatrix(0, m));
}
