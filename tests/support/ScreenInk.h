#pragma once

class QWidget;

// How far the strongest pixel of a part, as its window shows it, stands out
// from the ground beside it (the pixel `margin` in from its left edge, half
// way down); `margin` columns at either side are left out. A faded caption or
// picture stands out less than a full one.
int screenInk(QWidget* window, const QWidget* part, int margin);
