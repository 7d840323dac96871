// In-place Gauss-Jordan inversion of a small dense matrix, with the pivot searched along
// the current row and column interchanges, as the input-output model specifies it (so
// that its results are reproducible to the last bit):
//   1. det = 1. For each row r: the pivot is the element of largest absolute value among
//      columns r..n-1 of row r (the first one on ties); its column is swapped with r.
//   2. v = pivot; the diagonal element becomes 1; det *= v; det == 0 means singular.
//   3. Row r is divided by v; every other row t with [t][r] != 0 has [t][r] set to 0 and
//      then loses (the old [t][r]) x row r.
//   4. Afterwards, for r = n-2 down to 0, rows r and its pivot column are swapped back,
//      each swap negating det.
// A singular matrix is left exactly as it was given (never half transformed).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

template <std::size_t N>
using SquareMatrix = std::array<std::array<double, N>, N>;

struct [[nodiscard]] InversionResult {
    bool ok = false;           // false: singular, the matrix is unchanged
    double determinant = 0.0;  // 0 when singular
};

template <std::size_t N>
InversionResult InvertGaussJordan(SquareMatrix<N>& matrix) {
    SquareMatrix<N> m = matrix;
    std::array<std::size_t, N> pivot{};
    double det = 1.0;
    for (std::size_t r = 0; r < N; ++r) {
        std::size_t s = r;
        for (std::size_t c = r + 1; c < N; ++c) {
            if (std::fabs(m[r][c]) > std::fabs(m[r][s]))
                s = c;
        }
        pivot[r] = s;
        if (s != r) {
            for (std::size_t t = 0; t < N; ++t)
                std::swap(m[t][r], m[t][s]);
        }
        const double v = m[r][r];
        m[r][r] = 1.0;
        det *= v;
        if (det == 0.0)
            return {false, 0.0};
        for (std::size_t c = 0; c < N; ++c)
            m[r][c] /= v;
        for (std::size_t t = 0; t < N; ++t) {
            if (t == r || m[t][r] == 0.0)
                continue;
            const double factor = m[t][r];
            m[t][r] = 0.0;
            for (std::size_t c = 0; c < N; ++c)
                m[t][c] -= factor * m[r][c];
        }
    }
    for (std::size_t r = N - 1; r-- > 0;) {
        if (pivot[r] != r) {
            std::swap(m[r], m[pivot[r]]);
            det = -det;
        }
    }
    matrix = m;
    return {true, det};
}

}  // namespace engine
