// SPDX-License-Identifier: MIT
// The picture box that shows the chart and offers its menu.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace ondrix {

class PainterPlotSurface;

// Shows the chart's off-screen image; it never draws on its own. Its context menu holds the
// actions the window gives it (QWidget::addAction) and opens from the mouse, the Menu key and
// Shift+F10.
class ChartView : public QWidget {
    Q_OBJECT
public:
    // geometry includes the one-pixel border around the picture.
    ChartView(const QRect &geometry, const QFont &font, QWidget *parent);
    ~ChartView() override;

    PainterPlotSurface &Surface() { return *surface_; }
    // A new, blank surface at the ratio; what was drawn must be drawn again.
    void UsePixelRatio(qreal devicePixelRatio);

    // The picture as shown, at the screen's pixel ratio.
    QImage Image() const;
    const QFont &ChartFont() const { return font_; }
    // What a screen reader calls the chart and hears of it when nothing is walked: the summary.
    void SetNameAndSummary(const QString &name, const QString &summary);
    // The reading of a day, by its place from the centred day (-16 to 16), for the day cursor and
    // the tooltip.
    void SetReadings(std::function<QString(int offset)> reading);

    // What the last action of the chart's menu did ("Saved as …"), heard before the chart's
    // description until the chart is drawn again, walked or left.
    void TellStatus(const QString &status);

    // The day cursor, from the centred day; it starts there whenever the chart is drawn anew.
    int CursorOffset() const { return cursor_; }
    // Moves the cursor to the day and tells its reading, after what is given to say first.
    void SetCursor(int offset, const QString &sayFirst = {});
    // Moves the cursor's marker without a word: the cursor follows the chart's sound.
    void FollowCursor(int offset);
    // Tells text before the reading of the cursor's day (or the summary, when not walked).
    void Announce(const QString &text);

signals:
    // The context menu is about to open: its actions may bring their state up to date.
    void MenuOpening();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The tooltip's text, made to wrap within the window when it is wider.
    QString WithinWindow(const QString &text) const;
    enum class Telling { WhenChanged, EveryTime };
    void SetDescription(const QString &description, Telling telling = Telling::WhenChanged);
    // The place from the centred day of the column nearest x; nothing off the chart's days.
    std::optional<int> OffsetAt(int x) const;
    int ColumnX(int offset) const;

    QMenu *menu_ = nullptr;  // the context menu, child of the view
    std::unique_ptr<PainterPlotSurface> surface_;
    QFont font_;
    std::function<QString(int)> reading_;
    QString summary_;
    QString shown_;   // the summary or the walked day's reading
    QString status_;  // said before it
    int cursor_ = 0;
    bool walked_ = false;  // the cursor moved since the chart was drawn
};

}  // namespace ondrix
