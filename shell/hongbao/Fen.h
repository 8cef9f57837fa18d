#pragma once
// Red-packet money in whole fen (1/100 yuan), so sums and the 25 and 30 yuan thresholds are exact.
// Saved records keep yuan numbers with at most two decimals; these turn one into the other.
#include <cstdint>
#include <string>

namespace Kesh::HongbaoStarter {

using Fen = int64_t;

class Money final {
public:
    static Fen FromYuan(double yuan);        // rounded half away from zero to a fen; 0 for a non-finite value
    static double ToYuan(Fen fen);           // the nearest double to fen / 100, e.g. 8.88
    static std::string Format00(Fen fen);    // "{0:0.00}": 8.88, 0.00
    static std::string Format0(Fen fen);     // "{0:0.0}": one decimal, half up (0.35 -> 0.4)
    static std::string FormatTrim(Fen fen);  // "{0:0.##}": 30, 8.8, 8.88
};

}  // namespace Kesh::HongbaoStarter
