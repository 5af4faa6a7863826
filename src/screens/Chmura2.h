#pragma once
// A cloud drifting right over the sea chart; past the right edge it comes in
// again from the left. The chart keeps twenty, drawn half transparent.
class TChmura2 {
 public:
  static constexpr int kClouds = 20;
  // A random picture, place on the chart and speed.
  static TChmura2 random();
  // `width` is the cloud picture's width: it starts again once wholly off the chart.
  void update(float width);

  int n = 0;  // picture 0 to 2
  float x = 0, y = 0;
  float ax = 0, ay = 0;  // pixels per frame unit
};
