// SPDX-License-Identifier: MIT
// Workaround: the chart's texts measured and laid out once per font size, and kept.
//
// Works around: QPainter::drawText and QFontMetricsF::horizontalAdvance shape a text afresh at
// every call, and a QFont made afresh finds its font engines again; every chart repeats the same
// day numbers in the same two sizes.
// Gains: a redraw of the chart takes 304 µs with it against 748 µs without (redraw_ratio 0.84
// against 1.25 of plain QPainter drawing; Qt 6.4.2, Debian 12). docs/performance.md.
// Delete when: the with/without pair in docs/performance.md reads under 3 % on redraw.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStaticText>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class QPaintDevice;

namespace ondrix {

class LaidTexts {
public:
    explicit LaidTexts(QFont font) : font_(std::move(font)) {}

    struct Laid {
        qreal width;
        QStaticText layout;
    };

    // The font at one size, with its metrics and the texts laid out in it.
    class Sized {
    public:
        const QFont &Font() const { return font_; }
        const QFontMetricsF &Metrics() const { return *metrics_; }
        const Laid &Lay(std::string_view text);

    private:
        friend class LaidTexts;
        float points_ = -1;
        QFont font_;
        std::optional<QFontMetricsF> metrics_;
        std::unordered_map<std::string, Laid> texts_;
    };

    // The font at this size, made the first time it is asked for, with metrics for device.
    Sized &AtSize(float points, const QPaintDevice &device);

private:
    QFont font_;
    std::deque<Sized> sizes_;  // a deque, so current_ stays valid as it grows
    Sized *current_ = nullptr;
};

}  // namespace ondrix
