#pragma once

namespace swarm {

// The elementary functions of the game core, computed by this code rather than the C library.
// Two C libraries (glibc on the desktop, musl in the browser build) may round sin, exp or pow
// differently in the last bit, and a seeded run that goes through millions of such calls then
// drifts apart between the two builds; deterministic physics engines avoid this the same way.
// Every function here uses only IEEE operations that are exact or correctly rounded everywhere
// (+, -, *, /, sqrt, fmod and exact scaling by powers of two), so the same input gives the same
// bits in every build. The float forms are computed in double with kernels accurate to 1e-10
// and rounded once: within one unit in the last place of the exact value (nearly always the
// correctly rounded float). The double forms are within a few units.
//
// Arguments of Sin, Cos and Tan are reduced exactly for |x| < 2^19 * pi/2 (about 8e5); beyond
// that the results stay deterministic but lose accuracy. Special values (NaN, infinities, signed
// zeros, domain errors) follow the C library's rules.
class PortableMath {
 public:
  static double Sin(double x);
  static double Cos(double x);
  static double Tan(double x);
  static double Asin(double x);
  static double Acos(double x);
  static double Atan(double x);
  static double Atan2(double y, double x);
  static double Exp(double x);
  static double Exp2(double x);
  static double Log(double x);
  static double Log2(double x);
  static double Log10(double x);
  static double Pow(double x, double y);

  static float Sin(float x);
  static float Cos(float x);
  static float Tan(float x);
  static float Asin(float x);
  static float Acos(float x);
  static float Atan(float x);
  static float Atan2(float y, float x);
  static float Exp(float x);
  static float Exp2(float x);
  static float Log(float x);
  static float Log2(float x);
  static float Log10(float x);
  static float Pow(float x, float y);

  PortableMath() = delete;
};

}  // namespace swarm
