// The bouncing eases: a ball dropped onto the end value (out), the same played
// backwards (in), and the two halves joined (in-out).
#pragma once

#include "framework/app/interfaces.h"

class BounceEaseOut : public EaseFunction {
  public:
    float Ease(float t, float b, float c, float d) override;
};

class BounceEaseIn : public EaseFunction {
  public:
    float Ease(float t, float b, float c, float d) override;

  private:
    BounceEaseOut out;
};

class BounceEaseInOut : public EaseFunction {
  public:
    float Ease(float t, float b, float c, float d) override;

  private:
    BounceEaseOut out;
    BounceEaseIn in;
};
