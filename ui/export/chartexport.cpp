// SPDX-License-Identifier: MIT
#include "ui/export/chartexport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "ui/export/chartpage.h"
#include "ui/export/vectordevices.h"

namespace ondrix {

namespace {

// Vector files are laid out at the screen's 96 units to the inch, so that the chart's fonts,
// given in points, keep their size against its lines.
constexpr int kVectorResolution = 96;

// Builds the SVG in memory through the vector plugin; when the plugin cannot be loaded, the result
// is empty and pluginError is whatever LoadVectorDevices put there. The picture is declared at the
// chart's logical size at 96 units to the inch, with its title and description, and the chart
// fills that whole rectangle unscaled.
QByteArray Svg(const ChartDrawing &chart, QString *pluginError)
{
    VectorDevices *devices = LoadVectorDevices(pluginError);
    if (!devices)
        return {};
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    const std::unique_ptr<QPaintDevice> svg =
        devices->SvgWriter(out, {chart.logicalSize, kVectorResolution, chart.title, chart.description});
    QPainter painter;
    if (!painter.begin(svg.get()))
        return {};
    DrawChartVector(painter, chart, QRectF(QPointF(0, 0), QSizeF(chart.logicalSize)));
    // The bytes count only if the painter also finishes without failing; a failed end gives an
    // empty array, which callers take as a failure.
    return painter.end() ? bytes : QByteArray();
}

// Title and description are HTML-escaped, so a "<" or "&" in a person's name cannot break the XML;
// the creator is always Ondrix.
QByteArray XmpMetadata(const ChartDrawing &chart)
{
    const auto escaped = [](const QString &text) { return text.toHtmlEscaped().toUtf8(); };
    return QByteArray("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                      "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                      "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                      "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
                      "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>")
        + escaped(chart.title)
        + "</rdf:li></rdf:Alt></dc:title>\n<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>"
        + escaped(chart.description)
        + "</rdf:li></rdf:Alt></dc:description>\n<dc:creator><rdf:Seq><rdf:li>Ondrix</rdf:li></rdf:Seq></dc:creator>\n"
          "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
}

// One A4 landscape page with 15 mm margins, laid out at 96 units to the inch like the SVG;
// PaintChartPage fits the chart to the page's width with the legend beneath.
QByteArray Pdf(const ChartDrawing &chart)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&out);
    pdf.setResolution(kVectorResolution);
    pdf.setTitle(chart.title);
    // The PDF's own information carries no subject that Qt can set; its XMP metadata does.
    pdf.setDocumentXmpMetadata(XmpMetadata(chart));
    pdf.setCreator(QStringLiteral("Ondrix"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    PaintChartPage(painter, chart);
    return painter.end() ? bytes : QByteArray();
}

// The PNG is the raster picture already in chart.picture; it is not redrawn.
QByteArray Png(const ChartDrawing &chart)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    // Tagged with the screen's resolution times the picture's pixel ratio, so that a picture of
    // twice the pixels prints at the same size.
    QImage picture = chart.picture;
    // The screen's 96 dots per inch turned into dots per metre: at a pixel ratio of 1, 96 / 0.0254
    // ≈ 3779.5, rounded to 3780; at a ratio of 2, ≈ 7559.1, rounded to 7559.
    const int dotsPerMeter = qRound(kVectorResolution * picture.devicePixelRatio() / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    return picture.save(&out, "PNG") ? bytes : QByteArray();
}

}  // namespace

// QFileInfo's suffix is what follows the last dot, lowercased here, so "a.b.PDF" gives Pdf, and
// "chart" or "chart.jpeg" gives nothing.
std::optional<ChartFormat> ChartFormatOf(const QString &file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ChartFormat::Png;
    if (suffix == QLatin1String("svg"))
        return ChartFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ChartFormat::Pdf;
    return std::nullopt;
}

QString SuffixOf(ChartFormat format)
{
    switch (format) {
    case ChartFormat::Svg: return QStringLiteral("svg");
    case ChartFormat::Pdf: return QStringLiteral("pdf");
    // Png breaks out to the final return, so Png and any value not listed both give "png".
    case ChartFormat::Png: break;
    }
    return QStringLiteral("png");
}

QByteArray EncodeChart(const ChartDrawing &chart, ChartFormat format, QString *pluginError)
{
    switch (format) {
    // Only SVG needs the plugin, so only SVG passes pluginError on; PDF and PNG leave it
    // untouched.
    case ChartFormat::Svg: return Svg(chart, pluginError);
    case ChartFormat::Pdf: return Pdf(chart);
    case ChartFormat::Png: break;
    }
    return Png(chart);
}

}  // namespace ondrix
