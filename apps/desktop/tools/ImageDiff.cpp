// swarmblade-imgdiff ACTUAL REFERENCE [MAX_MEAN [MAX_BAD_FRACTION]]
// Compares two PNG screenshots with a tolerance, so small rasteriser differences pass while a
// changed look fails. Prints the figures; exit 0 when within tolerance, 1 when not, 2 on error.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: swarmblade-imgdiff ACTUAL REFERENCE [MAX_MEAN [MAX_BAD_FRACTION]]\n");
    return 2;
  }
  const double maxMean = argc > 3 ? std::atof(argv[3]) : 2.0;  // mean abs difference, 0-255
  const double maxBad = argc > 4 ? std::atof(argv[4]) : 0.01;  // share of pixels off by > 48
  int w1, h1, n1, w2, h2, n2;
  unsigned char* a = stbi_load(argv[1], &w1, &h1, &n1, 3);
  unsigned char* b = stbi_load(argv[2], &w2, &h2, &n2, 3);
  if (!a || !b) {
    std::fprintf(stderr, "swarmblade-imgdiff: cannot read %s\n", !a ? argv[1] : argv[2]);
    return 2;
  }
  if (w1 != w2 || h1 != h2) {
    std::printf("size differs: %dx%d vs %dx%d\n", w1, h1, w2, h2);
    return 1;
  }
  const long pixels = static_cast<long>(w1) * h1;
  double sum = 0.0;
  long bad = 0;
  for (long i = 0; i < pixels; ++i) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      const int d = std::abs(static_cast<int>(a[i * 3 + c]) - static_cast<int>(b[i * 3 + c]));
      sum += d;
      if (d > worst) worst = d;
    }
    if (worst > 48) ++bad;
  }
  const double mean = sum / (pixels * 3.0);
  const double badFraction = static_cast<double>(bad) / pixels;
  std::printf("mean difference %.3f (max %.3f), pixels off %.4f (max %.4f)\n", mean, maxMean,
              badFraction, maxBad);
  stbi_image_free(a);
  stbi_image_free(b);
  return mean <= maxMean && badFraction <= maxBad ? 0 : 1;
}
