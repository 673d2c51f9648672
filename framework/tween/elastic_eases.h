// The elastic eases: an overshooting spring around the end value.
//
// The period is chosen from the duration of the first call and then kept, so
// one ease object shared by tweens of different durations swings with the
// period of the first duration it saw.
#pragma once

#include "framework/app/interfaces.h"

class ElasticEaseBase : public EaseFunction {
  public:
    float Ease(float t, float b, float c, float d) override { return 0.0f; }

    float period = 0.0f;  // 0 = not yet chosen
};

class ElasticEaseOut : public ElasticEaseBase {
  public:
    float Ease(float t, float b, float c, float d) override;
};

class ElasticEaseInOut : public ElasticEaseBase {
  public:
    float Ease(float t, float b, float c, float d) override;
};
