// SPDX-License-Identifier: MIT
// Work the window's first frame does not show, held until that frame has been painted.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace ondrix {

// Under X11 the first frame is painted only when the server exposes the window, well after
// show() returns; a zero timer started before then runs first and delays it. The jobs wait for
// the window's first paint and run once the loop is back, in the order they were added.
class AfterFirstFrame : public QObject {
public:
    explicit AfterFirstFrame(QWidget *window);

    // Runs the job after the first frame; once it has been painted, from the loop's next turn.
    void Add(std::function<void()> job);
    // Whether the first frame has been painted and every job since has run.
    bool Done() const { return painted_ && !queued_ && jobs_.empty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RunQueued();

    QWidget *window_;
    std::vector<std::function<void()>> jobs_;
    bool painted_ = false;
    bool queued_ = false;
};

}  // namespace ondrix
