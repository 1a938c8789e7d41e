#pragma once

// Degrees to radians: 3.1415926535 / 180, a hair below pi / 180, as the game has always used.
constexpr double DegToRad = 0.017453292519444445;

// Sine, cosine and radians per whole degree and per tenth of a degree, built once at
// start-up and read-only afterwards.
class AngleTables {
 public:
  virtual ~AngleTables() = default;
  void build();

  float cosDeg[360] = {};
  float sinDeg[360] = {};
  float radDeg[360] = {};
  float cosTenth[3600] = {};
  float sinTenth[3600] = {};
};

extern AngleTables angleTables;
