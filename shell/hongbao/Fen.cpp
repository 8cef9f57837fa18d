/*
 * Converts between yuan as a double and whole fen, and formats fen as text. The formatters work
 * with integers on the magnitude and put the sign in front, so no binary rounding error reaches
 * the text.
 */
#include "shell/hongbao/Fen.h"

#include <cmath>
#include <cstdlib>

namespace Kesh::HongbaoStarter {

namespace {
std::string Sign(Fen fen) { return fen < 0 ? "-" : ""; }
std::string Pad(int64_t value, int width) {
    std::string s = std::to_string(value);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}
}  // namespace

Fen Money::FromYuan(double yuan) {
    // The limit keeps the product, at most 1e17, well inside 64 bits; beyond it the result is 0 as
    // well.
    if (!std::isfinite(yuan) || std::fabs(yuan) > 1e15) return 0;
    // Rounding matters: 0.29 * 100 is slightly under 29 as a double, and a plain cast would give
    // 28.
    return static_cast<Fen>(std::llround(yuan * 100.0));
}

double Money::ToYuan(Fen fen) { return static_cast<double>(fen) / 100.0; }

std::string Money::Format00(Fen fen) {
    const int64_t a = std::llabs(fen);
    return Sign(fen) + std::to_string(a / 100) + "." + Pad(a % 100, 2);
}

std::string Money::Format0(Fen fen) {
    const int64_t tenths = (std::llabs(fen) + 5) / 10;  // half up, on the magnitude
    // The sign is dropped when the value rounds to zero: -4 fen gives "0.0", while -35 gives
    // "-0.4".
    return (tenths ? Sign(fen) : "") + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string Money::FormatTrim(Fen fen) {
    const int64_t a = std::llabs(fen);
    std::string out = Sign(fen) + std::to_string(a / 100);
    const int64_t cents = a % 100;
    if (cents == 0) return out;
    // Padding comes before trimming: 805 fen gives "05" and so "8.05", and 880 gives "80" and so
    // "8.8".
    std::string decimals = Pad(cents, 2);
    if (decimals.back() == '0') decimals.pop_back();
    return out + "." + decimals;
}

}  // namespace Kesh::HongbaoStarter
