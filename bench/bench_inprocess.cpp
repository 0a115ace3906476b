// In-process figures: the chart's redraw against plain QPainter drawing, the cost of a day step
// over long use of the real window, and the memory it keeps.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/biorhythm.h"
#include "median.h"
#include "ui/chart/drawgraph.h"
#include "ui/chart/rasterplotsurface.h"
#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/frmmain.h"
#include "ui/graphpage.h"

using namespace ondrix;

namespace {

const QSize kChartSize(416, 221);
constexpr FontSpec kChartFont{"MS Serif", 9.75};

AppState ChartState()
{
    AppState state;
    state.BirthDate = 29152;
    state.CurrentDate = 46368;
    state.Colors = kDefaultColors;
    return state;
}

void BM_DrawGraph(benchmark::State &run)
{
    RasterPlotSurface surface(kChartSize, 1.0, MakeFont(kChartFont));
    const AppState state = ChartState();
    for (auto _ : run) {
        benchmark::DoNotOptimize(DrawGraph(surface, state, {}));
        benchmark::DoNotOptimize(surface.Image().constBits());
    }
}
BENCHMARK(BM_DrawGraph);

// The same primitives with nothing in between: points, labels and caption worked out once.
void BM_PlainPainter(benchmark::State &run)
{
    QImage image(kChartSize, QImage::Format_RGB32);
    const double sx = kChartSize.width() / 35.0, sy = kChartSize.height() / 30.0;
    const AppState state = ChartState();
    const std::int32_t d = DayNumber(state.BirthDate, state.CurrentDate);
    std::vector<QPointF> curves[3];
    for (std::size_t c = 0; c < 3; ++c)
        for (int x = 1; x <= 34; ++x)
            curves[c].push_back(QPointF(x * sx, ChartY(d + x - 18, kCycles[c]) * sy));
    QStringList labels;
    for (int x = 2; x <= 34; ++x)
        labels.append(QString::number(DayOf(state.CurrentDate + x - 18)));
    const QString caption = QString::fromStdString(LongDateText(state.CurrentDate));
    QFont small = MakeFont(kChartFont), large = small;
    small.setPointSizeF(6);
    large.setPointSizeF(10);
    const QColor colours[3] = {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0)};
    for (auto _ : run) {
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (std::size_t c = 0; c < 3; ++c) {
            p.setPen(QPen(colours[c], 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (std::size_t i = 1; i < curves[c].size(); ++i)
                p.drawLine(curves[c][i - 1], curves[c][i]);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(sx, 2 * sy), QPointF(sx, 28 * sy));
        p.drawLine(QPointF(sx, 15 * sy), QPointF(34 * sx, 15 * sy));
        p.setPen(QPen(Qt::white, 1, Qt::DotLine, Qt::FlatCap));
        p.drawLine(QPointF(18 * sx, 0), QPointF(18 * sx, 15 * sy));
        p.drawLine(QPointF(18 * sx, 17 * sy), QPointF(18 * sx, 30 * sy));
        p.setFont(small);
        const QFontMetricsF smallMetrics(small, &image);
        for (int x = 2; x <= 34; ++x) {
            p.setPen(QPen(Qt::white, 1, Qt::DotLine, Qt::FlatCap));
            p.drawLine(QPointF(x * sx, 15 * sy), QPointF(x * sx, 14 * sy));
            const QString &label = labels[x - 2];
            p.drawText(QPointF(x * sx - smallMetrics.horizontalAdvance(label) / 2, 15 * sy + smallMetrics.ascent()),
                       label);
        }
        p.setFont(large);
        const QFontMetricsF largeMetrics(large, &image);
        p.drawText(QPointF(34 * sx - largeMetrics.horizontalAdvance(caption),
                           30 * sy - largeMetrics.height() + largeMetrics.ascent()),
                   caption);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainPainter);

// Keeps the time per iteration of the last benchmark run, and says nothing.
class QuietReporter : public benchmark::BenchmarkReporter {
public:
    double nanoseconds = 0;
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            nanoseconds = run.GetAdjustedRealTime();
    }
};

// The processor time this thread has used: a step's cost without the time other programs on a
// shared machine take from it, which made wall-clock blocks of 10,000 steps differ by 15 %.
double ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

double ResidentMib()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    benchmark::SetDefaultTimeUnit(benchmark::kNanosecond);
    char minTime[] = "--benchmark_min_time=0.05";
    char *benchArgs[] = {argv[0], minTime};
    int benchArgc = 2;
    benchmark::Initialize(&benchArgc, benchArgs);

    constexpr int kPairs = 25;
    QuietReporter reporter;
    std::vector<double> ratios, drawNs;
    for (int i = 0; i < kPairs; ++i) {
        benchmark::RunSpecifiedBenchmarks(&reporter, "^BM_DrawGraph$");
        const double a = reporter.nanoseconds;
        benchmark::RunSpecifiedBenchmarks(&reporter, "^BM_PlainPainter$");
        ratios.push_back(a / reporter.nanoseconds);
        drawNs.push_back(a);
    }

    // Long use: 100,000 clicks on the day forth button of the real window.
    const auto folder = std::filesystem::temp_directory_path() / ("ondrix-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::vector<double> stepNs;
    double rssBefore = 0, rssAfter = 0;
    {
        frmMain window(folder, folder);
        window.Form_Load();
        window.TabStrip1->setCurrentIndex(1);
        QPushButton *forth = window.graphPage->cmdDayForth;
        constexpr int kSteps = 100000;
        stepNs.assign(kSteps, 0.0);  // touched now, so its pages do not count as growth
        // A year of steps first: every path, digit, weekday and month name has been used once,
        // so what is measured is what long use adds.
        for (int i = 0; i < 366; ++i)
            QTest::mouseClick(forth, Qt::LeftButton);
        QCoreApplication::processEvents();
        rssBefore = ResidentMib();
        for (int i = 0; i < kSteps; ++i) {
            const double start = ThreadCpuNs();
            QTest::mouseClick(forth, Qt::LeftButton);
            QCoreApplication::processEvents();
            stepNs[static_cast<std::size_t>(i)] = ThreadCpuNs() - start;
        }
        rssAfter = ResidentMib();
        window.close();
    }
    std::filesystem::remove_all(folder);
    const double first = Median({stepNs.begin(), stepNs.begin() + 10000});
    const double last = Median({stepNs.end() - 10000, stepNs.end()});

    std::printf("redraw_ratio: %.3f\n", Median(ratios));
    std::printf("redraw_us: %.1f\n", Median(drawNs) / 1000);
    std::printf("step_cost_ratio: %.3f\n", last / first);
    std::printf("step_us: %.1f\n", first / 1000);
    std::printf("rss_growth_mib: %.2f\n", rssAfter - rssBefore);
    return 0;
}
