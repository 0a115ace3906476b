// SPDX-License-Identifier: MIT
// The mark of the keyboard focus, the same in every window of the program: a ring around the
// control that holds the focus, light outside and dark inside, each tone two pixels wide. One of
// the two stands out against any colour next to it, whatever colours the user has chosen, and
// the ring shows from the first moment a control has the focus until the moment it leaves.
#pragma once

#include <QFocusFrame>
#include <QPointer>

namespace ondrix {

// A focus frame to the toolkit too, so that assistive tools pass it by as they pass the toolkit's
// own; it places itself, rather than around a widget as QFocusFrame does, to mark a tab bar's
// chosen tab and to stay inside the window.
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    static constexpr int kToneWidth = 2;
    static inline const QColor kLight{255, 255, 255};
    static inline const QColor kDark{0, 0, 0};

    // Makes style, without its own focus marks, the application's (which owns it), and follows the
    // focus from now on, in every window; once, before any window is made.
    static void Install(QStyle *style);

    // Where the ring is drawn about a control: the tab bar marks its current tab.
    static QRect MarkedArea(const QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusRing(QWidget *window);
    static void FocusChanged(QWidget *now);
    void Follow(QWidget *control);
    void Place();

    QPointer<QWidget> target_;
    QList<QPointer<QWidget>> watched_;
};

}  // namespace ondrix
