#pragma once

#include <QWidget>

class QMovie;
namespace Ui {
class AnimationWindow;
}

// A small busy indicator: the running animation, with "Please Wait" beside it
// or alone.
class AnimationWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AnimationWindow(bool showText, QWidget* parent = nullptr);
    ~AnimationWindow() override;

private:
    Ui::AnimationWindow* ui;
    QMovie* m_movie = nullptr;
};
