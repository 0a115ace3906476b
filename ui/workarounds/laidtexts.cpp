// SPDX-License-Identifier: MIT
#include "ui/workarounds/laidtexts.h"

#include <algorithm>

namespace ondrix {

LaidTexts::Sized &LaidTexts::AtSize(float points, const QPaintDevice &device)
{
    if (current_ != nullptr && current_->points_ == points)
        return *current_;
    const auto found =
        std::find_if(sizes_.begin(), sizes_.end(), [points](const Sized &s) { return s.points_ == points; });
    if (found != sizes_.end()) {
        current_ = &*found;
    } else {
        Sized &sized = sizes_.emplace_back();
        sized.points_ = points;
        sized.font_ = font_;
        sized.font_.setPointSizeF(points);
        sized.metrics_.emplace(sized.font_, &device);
        current_ = &sized;
    }
    return *current_;
}

const LaidTexts::Laid &LaidTexts::Sized::Lay(std::string_view text)
{
    // Day numbers come back on every chart; captions are new each day, so the store is
    // emptied now and then rather than left to grow over a long session.
    constexpr std::size_t kKeptTexts = 64;
    auto found = texts_.find(std::string(text));
    if (found == texts_.end()) {
        if (texts_.size() >= kKeptTexts)
            texts_.clear();
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        QStaticText layout(string);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), font_);
        const qreal width = metrics_->horizontalAdvance(string);
        found = texts_.emplace(text, Laid{width, std::move(layout)}).first;
    }
    return found->second;
}

}  // namespace ondrix
