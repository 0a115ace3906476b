// Printing the chart.
//
// It lives in a module of its own, which the program loads on the first Print…: linked into the
// program, the print support library made every start-up resolve its symbols, a twentieth of the
// time to the first frame, for a command seldom used.
#pragma once

#include <QStringList>

class QImage;
class QPrinter;
class QWidget;

namespace ondrix {

// The chart scaled to the page, with the legend's rows beneath it.
void PrintChartTo(QPrinter &printer, const QImage &chart, const QStringList &legend);

// The module's one entry: asks for a printer, then prints; false when the user cancels.
using PrintChartFunction = bool (*)(QWidget *parent, const QImage &chart, const QStringList &legend);
inline constexpr char kPrintModule[] = "ondrix_print";
inline constexpr char kPrintChartEntry[] = "ondrix_print_chart";

}  // namespace ondrix

extern "C" Q_DECL_EXPORT bool ondrix_print_chart(QWidget *parent, const QImage &chart,
                                                 const QStringList &legend);
