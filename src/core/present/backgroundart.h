#pragma once

#include <QImage>

// The eight background pictures, drawn in code so that every build makes the
// same pixels: each 200 x 200, 32-bit, and tileable (its right edge meets its
// left and its bottom its top without a seam).
//   0 Fire           orange and brown liquid swirls
//   1 Fire Water     orange-red flames mirrored about a horizontal line
//   2 Line Effect    thin blue lines on black
//   3 Sine Wave      dark blue with soft shading
//   4 Waves and Stuff dark blue with a faint ring
//   5 Whirl          a bright blue spiral on dark blue
//   6 Metal          light grey brushed metal
//   7 Brushed Metal  white and grey folds
constexpr int BackgroundPictureCount = 8;
constexpr int BackgroundPictureSize = 200;

// Picture `index` (0..7); a null image for any other index.
QImage BackgroundPicture(int index);
