#include "engine/math/PortableMath.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace swarm {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// pi/2 in three parts of 33, 33 and 53 bits: the first two times any whole number below 2^20
// are exact, so x - k*pi/2 keeps its accuracy however much cancels.
constexpr double kPio2Part1 = 1.57079632673412561417e+00;
constexpr double kPio2Part2 = 6.07710050630396597660e-11;
constexpr double kPio2Part3 = 2.02226624879595063154e-21;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// pi/2 and pi as a double and the rest beyond it.
constexpr double kPio2Hi = 1.57079632679489655800e+00;
constexpr double kPio2Lo = 6.12323399573676603587e-17;
constexpr double kPiHi = 3.14159265358979311600e+00;
constexpr double kPiLo = 1.22464679914735317720e-16;
// ln 2 in a part of 32 bits (times any exponent exact) and the rest; 1/ln 2; 1/ln 10.
constexpr double kLn2Hi = 6.93147180369123816490e-01;
constexpr double kLn2Lo = 1.90821492927058770002e-10;
constexpr double kInvLn2 = 1.44269504088896338700e+00;
constexpr double kInvLn10 = 4.34294481903251816668e-01;
constexpr double kSqrtHalf = 7.07106781186547524401e-01;

double FromBits(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}
std::uint64_t Bits(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}
// 2^k for -1022 <= k <= 1023, exactly.
double PowerOfTwo(int k) {
  return FromBits(static_cast<std::uint64_t>(k + 1023) << 52);
}
// v * 2^k with one rounding at most, for v near 1 and |k| <= 2000: when 2^k itself is out of
// range, a first exact step takes v most of the way, and the second makes the one rounding that
// a result below the normal range needs.
double Scale(double v, int k) {
  if (k > 1023) {
    v *= PowerOfTwo(1000);
    k -= 1000;
  } else if (k < -1022) {
    v *= PowerOfTwo(-1000);
    k += 1000;
  }
  return v * PowerOfTwo(k);
}

// Horner's rule over coefficients c[0] + c[1] z + c[2] z^2 + ...
template <int N>
double Poly(const double (&c)[N], double z) {
  double p = c[N - 1];
  for (int i = N - 2; i >= 0; --i) p = p * z + c[i];
  return p;
}

// x rounded to the nearest whole number (ties to even) for |x| < 2^51: adding and taking away
// 1.5 * 2^52 leaves no bits below the units; faster than floor, and as exact.
double Nearest(double x) {
  constexpr double kShift = 6755399441055744.0;
  return (x + kShift) - kShift;
}

// The kernels come in two strengths. The double forms (kFloat false) carry enough terms for
// double precision. The float forms stop at an error below 1e-10 of the value, a thousandth of
// a float's last place, so that rounding the double result to float still lands within one
// unit of the exact value, at about half the work.

// Taylor coefficients of sin r / r - 1 and of (cos r - 1 + r^2/2) / r^4, in z = r^2.
constexpr double kSinC[] = {-1.0 / 6,
                            1.0 / 120,
                            -1.0 / 5040,
                            1.0 / 362880,
                            -1.0 / 39916800,
                            1.0 / 6227020800,
                            -1.0 / 1307674368000,
                            1.0 / 355687428096000,
                            -1.0 / 121645100408832000.0};
constexpr double kSinCF[] = {-1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880, -1.0 / 39916800};
constexpr double kCosC[] = {1.0 / 24,
                            -1.0 / 720,
                            1.0 / 40320,
                            -1.0 / 3628800,
                            1.0 / 479001600,
                            -1.0 / 87178291200,
                            1.0 / 20922789888000,
                            -1.0 / 6402373705728000.0,
                            1.0 / 2432902008176640000.0};
constexpr double kCosCF[] = {1.0 / 24, -1.0 / 720, 1.0 / 40320, -1.0 / 3628800, 1.0 / 479001600};

// sin and cos of r, |r| <= pi/4 (and a little).
template <bool kFloat>
double SinKernel(double r) {
  const double z = r * r;
  // A zero (or a square too small to matter) keeps its sign: sin(-0) is -0.
  if (z == 0.0) return r;
  return r + r * z * (kFloat ? Poly(kSinCF, z) : Poly(kSinC, z));
}
template <bool kFloat>
double CosKernel(double r) {
  const double z = r * r;
  return 1.0 - (0.5 * z - z * z * (kFloat ? Poly(kCosCF, z) : Poly(kCosC, z)));
}

// x = n * pi/2 + r with |r| <= pi/4; returns n mod 4.
int Reduce(double x, double& r) {
  if (std::fabs(x) > 823549.6) {
    // Far out: the remainder after whole turns of the double nearest 2 pi, exactly (fmod is).
    x = std::fmod(x, 2.0 * kPiHi);
  }
  const double n = Nearest(x * kTwoOverPi);
  r = ((x - n * kPio2Part1) - n * kPio2Part2) - n * kPio2Part3;
  return static_cast<int>(static_cast<long long>(n) & 3);
}

// atan(a) for 0 <= a <= 1. The angle is halved, tan(t/2) = tan t / (1 + sqrt(1 + tan^2 t)):
// twice for the double form, which then sums the series; once for the float form, which then
// takes a Chebyshev fit of atan(t)/t in t^2 over t <= tan(pi/8) (error 8e-13).
template <bool kFloat>
double AtanKernel(double a) {
  double t = a / (1.0 + std::sqrt(1.0 + a * a));
  if (kFloat) {
    static constexpr double kFit[] = {
        0.9999999999992447,  -0.33333333276922494, 0.19999993053555815, -0.14285386553752139,
        0.11103456908947464, -0.08992552906150912, 0.06974197686595265, -0.03765510601291402};
    return 2.0 * t * Poly(kFit, t * t);
  }
  t = t / (1.0 + std::sqrt(1.0 + t * t));
  const double z = t * t;
  static constexpr double kC[] = {-1.0 / 3,  1.0 / 5,  -1.0 / 7,  1.0 / 9,  -1.0 / 11, 1.0 / 13,
                                  -1.0 / 15, 1.0 / 17, -1.0 / 19, 1.0 / 21, -1.0 / 23, 1.0 / 25};
  return 4.0 * (t + t * z * Poly(kC, z));
}

// x = m * 2^e with sqrt(1/2) <= m < sqrt(2), for finite x > 0.
double Split(double x, int& e) {
  e = 0;
  if (x < std::numeric_limits<double>::min()) {
    x *= PowerOfTwo(54);
    e = -54;
  }
  const std::uint64_t bits = Bits(x);
  e += static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  double m = FromBits((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
  if (m > 2.0 * kSqrtHalf) {
    m *= 0.5;
    ++e;
  }
  return m;
}

// log(m) for sqrt(1/2) <= m < sqrt(2): 2 atanh(s) with s = (m - 1) / (m + 1), |s| <= 0.172.
template <bool kFloat>
double LogKernel(double m) {
  const double f = m - 1.0;
  const double s = f / (2.0 + f);
  const double z = s * s;
  static constexpr double kC[] = {1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9,  1.0 / 11,
                                  1.0 / 13, 1.0 / 15, 1.0 / 17, 1.0 / 19, 1.0 / 21};
  static constexpr double kCF[] = {1.0 / 3, 1.0 / 5, 1.0 / 7, 1.0 / 9, 1.0 / 11, 1.0 / 13};
  // f - (f - 2 atanh s) keeps the leading term exact, which matters near m = 1.
  const double hfsq = 0.5 * f * f;
  return f - (hfsq - s * (hfsq + 2.0 * z * (kFloat ? Poly(kCF, z) : Poly(kC, z))));
}

// e^r for |r| <= ln(2)/2 (Taylor: to r^14, or r^10 for the float form).
template <bool kFloat>
double ExpKernel(double r) {
  static constexpr double kC[] = {1.0,
                                  1.0,
                                  1.0 / 2,
                                  1.0 / 6,
                                  1.0 / 24,
                                  1.0 / 120,
                                  1.0 / 720,
                                  1.0 / 5040,
                                  1.0 / 40320,
                                  1.0 / 362880,
                                  1.0 / 3628800,
                                  1.0 / 39916800,
                                  1.0 / 479001600,
                                  1.0 / 6227020800,
                                  1.0 / 87178291200};
  static constexpr double kCF[] = {1.0,         1.0,          1.0 / 2,      1.0 / 6,
                                   1.0 / 24,    1.0 / 120,    1.0 / 720,    1.0 / 5040,
                                   1.0 / 40320, 1.0 / 362880, 1.0 / 3628800};
  return kFloat ? Poly(kCF, r) : Poly(kC, r);
}

// Every double from 2^52 up is a whole number, and every one from 2^53 up an even one.
bool IsInteger(double y) {
  return std::fabs(y) >= 4503599627370496.0 || Nearest(y) == y;
}
bool IsOddInteger(double y) {
  return std::fabs(y) < 9007199254740992.0 && IsInteger(y) && (static_cast<long long>(y) & 1) != 0;
}

template <bool kFloat>
double SinT(double x) {
  if (!std::isfinite(x)) return kNaN;
  double r;
  switch (Reduce(x, r)) {
    case 0:
      return SinKernel<kFloat>(r);
    case 1:
      return CosKernel<kFloat>(r);
    case 2:
      return -SinKernel<kFloat>(r);
    default:
      return -CosKernel<kFloat>(r);
  }
}

template <bool kFloat>
double CosT(double x) {
  if (!std::isfinite(x)) return kNaN;
  double r;
  switch (Reduce(x, r)) {
    case 0:
      return CosKernel<kFloat>(r);
    case 1:
      return -SinKernel<kFloat>(r);
    case 2:
      return -CosKernel<kFloat>(r);
    default:
      return SinKernel<kFloat>(r);
  }
}

template <bool kFloat>
double TanT(double x) {
  if (!std::isfinite(x)) return kNaN;
  double r;
  const int n = Reduce(x, r);
  const double s = SinKernel<kFloat>(r), c = CosKernel<kFloat>(r);
  return (n & 1) ? -c / s : s / c;
}

template <bool kFloat>
double AtanT(double x) {
  if (std::isnan(x)) return x;
  const double a = std::fabs(x);
  const double angle =
      a <= 1.0 ? AtanKernel<kFloat>(a) : (kPio2Hi - AtanKernel<kFloat>(1.0 / a)) + kPio2Lo;
  return std::copysign(angle, x);
}

template <bool kFloat>
double Atan2T(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  if (y == 0.0) {
    // atan2(+-0, +0 or x > 0) = +-0; atan2(+-0, -0 or x < 0) = +-pi.
    return std::signbit(x) ? std::copysign(kPiHi + kPiLo, y) : y;
  }
  if (x == 0.0) return std::copysign(kPio2Hi + kPio2Lo, y);
  if (std::isinf(x)) {
    if (std::isinf(y)) return std::copysign(x > 0.0 ? kPio2Hi * 0.5 : kPio2Hi * 1.5, y);
    return x > 0.0 ? std::copysign(0.0, y) : std::copysign(kPiHi + kPiLo, y);
  }
  if (std::isinf(y)) return std::copysign(kPio2Hi + kPio2Lo, y);
  const double ax = std::fabs(x), ay = std::fabs(y);
  double angle;
  if (ay <= ax) {
    angle = AtanKernel<kFloat>(ay / ax);
  } else {
    angle = (kPio2Hi - AtanKernel<kFloat>(ax / ay)) + kPio2Lo;
  }
  if (x < 0.0) angle = (kPiHi - angle) + kPiLo;
  return std::copysign(angle, y);
}

template <bool kFloat>
double AsinT(double x) {
  if (!(std::fabs(x) <= 1.0)) return kNaN;
  return Atan2T<kFloat>(x, std::sqrt((1.0 - x) * (1.0 + x)));
}

template <bool kFloat>
double AcosT(double x) {
  if (!(std::fabs(x) <= 1.0)) return kNaN;
  return Atan2T<kFloat>(std::sqrt((1.0 - x) * (1.0 + x)), x);
}

template <bool kFloat>
double ExpT(double x) {
  if (std::isnan(x)) return x;
  if (x > 709.782712893384) return kInf;
  if (x < -745.1332191019412) return 0.0;
  const double k = Nearest(x * kInvLn2);
  const double r = (x - k * kLn2Hi) - k * kLn2Lo;
  return Scale(ExpKernel<kFloat>(r), static_cast<int>(k));
}

template <bool kFloat>
double Exp2T(double x) {
  if (std::isnan(x)) return x;
  if (x >= 1024.0) return kInf;
  if (x < -1075.0) return 0.0;
  const double k = Nearest(x);
  // x - k is exact here, so whole numbers give exact powers of two.
  return Scale(ExpKernel<kFloat>((x - k) * (kLn2Hi + kLn2Lo)), static_cast<int>(k));
}

template <bool kFloat>
double LogT(double x) {
  if (std::isnan(x) || x < 0.0) return kNaN;
  if (x == 0.0) return -kInf;
  if (std::isinf(x)) return x;
  int e;
  const double m = Split(x, e);
  return e * kLn2Hi + (e * kLn2Lo + LogKernel<kFloat>(m));
}

template <bool kFloat>
double Log2T(double x) {
  if (std::isnan(x) || x < 0.0) return kNaN;
  if (x == 0.0) return -kInf;
  if (std::isinf(x)) return x;
  int e;
  const double m = Split(x, e);
  return e + LogKernel<kFloat>(m) * kInvLn2;
}

template <bool kFloat>
double Log10T(double x) {
  return LogT<kFloat>(x) * kInvLn10;
}

template <bool kFloat>
double PowT(double x, double y) {
  if (y == 0.0 || x == 1.0) return 1.0;
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x);
  if (std::isinf(y)) {
    if (ax == 1.0) return 1.0;
    return (ax > 1.0) == (y > 0.0) ? kInf : 0.0;
  }
  const bool odd = IsOddInteger(y);
  if (x == 0.0 || std::isinf(x)) {
    // 0^y and inf^y: a zero or an infinity, negative for a negative base and an odd power.
    const bool big = (x == 0.0) == (y < 0.0);
    const double magnitude = big ? kInf : 0.0;
    return odd && std::signbit(x) ? -magnitude : magnitude;
  }
  if (x < 0.0 && !IsInteger(y)) return kNaN;
  const double magnitude = ExpT<kFloat>(y * LogT<kFloat>(ax));
  return x < 0.0 && odd ? -magnitude : magnitude;
}

}  // namespace

double PortableMath::Sin(double x) {
  return SinT<false>(x);
}
float PortableMath::Sin(float x) {
  return static_cast<float>(SinT<true>(x));
}
double PortableMath::Cos(double x) {
  return CosT<false>(x);
}
float PortableMath::Cos(float x) {
  return static_cast<float>(CosT<true>(x));
}
double PortableMath::Tan(double x) {
  return TanT<false>(x);
}
float PortableMath::Tan(float x) {
  return static_cast<float>(TanT<true>(x));
}
double PortableMath::Asin(double x) {
  return AsinT<false>(x);
}
float PortableMath::Asin(float x) {
  return static_cast<float>(AsinT<true>(x));
}
double PortableMath::Acos(double x) {
  return AcosT<false>(x);
}
float PortableMath::Acos(float x) {
  return static_cast<float>(AcosT<true>(x));
}
double PortableMath::Atan(double x) {
  return AtanT<false>(x);
}
float PortableMath::Atan(float x) {
  return static_cast<float>(AtanT<true>(x));
}
double PortableMath::Atan2(double y, double x) {
  return Atan2T<false>(y, x);
}
float PortableMath::Atan2(float y, float x) {
  return static_cast<float>(Atan2T<true>(y, x));
}
double PortableMath::Exp(double x) {
  return ExpT<false>(x);
}
float PortableMath::Exp(float x) {
  return static_cast<float>(ExpT<true>(x));
}
double PortableMath::Exp2(double x) {
  return Exp2T<false>(x);
}
float PortableMath::Exp2(float x) {
  return static_cast<float>(Exp2T<true>(x));
}
double PortableMath::Log(double x) {
  return LogT<false>(x);
}
float PortableMath::Log(float x) {
  return static_cast<float>(LogT<true>(x));
}
double PortableMath::Log2(double x) {
  return Log2T<false>(x);
}
float PortableMath::Log2(float x) {
  return static_cast<float>(Log2T<true>(x));
}
double PortableMath::Log10(double x) {
  return Log10T<false>(x);
}
float PortableMath::Log10(float x) {
  return static_cast<float>(Log10T<true>(x));
}
double PortableMath::Pow(double x, double y) {
  return PowT<false>(x, y);
}
float PortableMath::Pow(float x, float y) {
  return static_cast<float>(PowT<true>(x, y));
}

}  // namespace swarm
