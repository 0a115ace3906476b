// SPDX-License-Identifier: MIT
// The chart's redraw against plain QPainter drawing, timed in this process; the cost of a day
// step over long use of the real window and the memory it keeps, timed in two step probes.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core/biorhythm.h"
#include "median.h"
#include "ui/chart/drawgraph.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/window/programstart.h"
#include "ui/widgets/fonts.h"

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

// The screen's pixel ratio: 2 under QT_SCALE_FACTOR=2, as on most screens sold now.
qreal PixelRatio() { return qGuiApp->devicePixelRatio(); }

void BM_DrawGraph(benchmark::State &run)
{
    PainterPlotSurface surface(kChartSize, PixelRatio(), MakeFont(kChartFont));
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
    QImage image(kChartSize * PixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(PixelRatio());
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

// A step probe (step_probe.cpp) in a process of its own, driven through its standard input and
// output.
class StepProbe {
public:
    StepProbe(const std::string &program, const std::filesystem::path &folder)
    {
        std::filesystem::create_directories(folder);
        int toProbe[2], fromProbe[2];
        if (pipe2(toProbe, O_CLOEXEC) != 0 || pipe2(fromProbe, O_CLOEXEC) != 0)
            Fail("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toProbe[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromProbe[1], STDOUT_FILENO);
        std::string programText = program, folderText = folder.string();
        char *args[] = {programText.data(), folderText.data(), nullptr};
        const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toProbe[0]);
        close(fromProbe[1]);
        if (spawned != 0)
            Fail("cannot start " + program);
        to_ = fdopen(toProbe[1], "w");
        from_ = fdopen(fromProbe[0], "r");
        if (Answer() != "ready")
            Fail("no ready from " + program);
    }
    ~StepProbe()
    {
        std::fclose(to_);  // the end of its input closes the window
        std::fclose(from_);
        int status = 0;
        waitpid(pid_, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Fail("step_probe failed");
    }
    StepProbe(const StepProbe &) = delete;
    StepProbe &operator=(const StepProbe &) = delete;

    double StepNs() { return Ask("step"); }
    double ResidentMib() { return Ask("rss"); }

private:
    [[noreturn]] static void Fail(const std::string &why)
    {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::exit(1);
    }
    double Ask(const char *command)
    {
        std::fprintf(to_, "%s\n", command);
        std::fflush(to_);
        return std::stod(Answer());
    }
    std::string Answer()
    {
        char line[64];
        if (!std::fgets(line, sizeof line, from_))
            Fail("step_probe stopped");
        return std::string(line, std::strcspn(line, "\n"));
    }

    pid_t pid_ = 0;
    std::FILE *to_ = nullptr;
    std::FILE *from_ = nullptr;
};

}  // namespace

int main(int argc, char *argv[])
{
    ProgramStart start(argc, argv);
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
    // At another pixel ratio only the drawing is measured again, its figures named for the ratio.
    if (PixelRatio() != 1) {
        const std::string suffix = "_x" + std::to_string(qRound(PixelRatio()));
        std::printf("redraw_ratio%s: %.3f\n", suffix.c_str(), Median(ratios));
        std::printf("redraw_us%s: %.1f\n", suffix.c_str(), Median(drawNs) / 1000);
        return 0;
    }

    // Long use: 100,000 clicks on the day forth button of the real window. Its last 10,000 are
    // timed click for click against the first 10,000 of a fresh window (A B A B …, the order
    // swapped every pair), each window in a process of its own: the load other programs put on
    // a shared machine falls on both sides of a pair alike, and a slowdown shows whether the
    // window or the whole process gathers it. Timed as two blocks a minute apart in one
    // process, the same code read anything from 0.76 to 1.38.
    constexpr int kSteps = 100000, kCompared = 10000;
    const auto folder = std::filesystem::temp_directory_path() / ("ondrix-bench-" + std::to_string(getpid()));
    const std::string probe = QCoreApplication::applicationDirPath().toStdString() + "/step_probe";
    std::vector<double> freshNs, stepRatios;
    double rssGrowth = 0;
    {
        StepProbe longUse(probe, folder / "long");
        StepProbe fresh(probe, folder / "fresh");
        const double rssBefore = longUse.ResidentMib();
        for (int i = 0; i < kSteps - kCompared; ++i)
            longUse.StepNs();
        for (int i = 0; i < kCompared; ++i) {
            double last = 0, first = 0;
            if (i % 2 == 0) {
                last = longUse.StepNs();
                first = fresh.StepNs();
            } else {
                first = fresh.StepNs();
                last = longUse.StepNs();
            }
            freshNs.push_back(first);
            stepRatios.push_back(last / first);
        }
        rssGrowth = longUse.ResidentMib() - rssBefore;
    }
    std::filesystem::remove_all(folder);

    std::printf("redraw_ratio: %.3f\n", Median(ratios));
    std::printf("redraw_us: %.1f\n", Median(drawNs) / 1000);
    std::printf("step_cost_ratio: %.3f\n", Median(stepRatios));
    std::printf("step_us: %.1f\n", Median(freshNs) / 1000);
    std::printf("rss_growth_mib: %.2f\n", rssGrowth);
    return 0;
}
