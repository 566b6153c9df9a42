#pragma once

#include <QGraphicsOpacityEffect>
#include <QWidget>

// A control that cannot be chosen is drawn faded, as everywhere on the
// desktop. An effect rather than a colour in the style sheets: the sheets are
// rebuilt on every theme and page change, and icons and pictures are images.
inline void fadeUnavailable(QWidget* widget)
{
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0.4);
    widget->setGraphicsEffect(effect);
}
