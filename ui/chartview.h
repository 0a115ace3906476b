// The picture box that shows the chart and offers its menu.
#pragma once

#include <QFont>
#include <QWidget>
#include <memory>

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
    // What a screen reader calls the chart: whose it is, when the people shown have names.
    void SetPeople(const QString &names);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<PainterPlotSurface> surface_;
    QFont font_;
};

}  // namespace ondrix
