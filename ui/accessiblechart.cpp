/*
 * Gives the chart view a plain widget interface with the Chart role. The interface comes from an
 * accessibility factory that is registered once per process.
 */
#include "ui/accessiblechart.h"

#include <QAccessibleWidget>

#include "ui/chartview.h"

namespace ondrix {

namespace {

QAccessibleInterface *ChartFactory(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && className == QLatin1String(ChartView::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

}  // namespace

void InstallAccessibleChart()
{
    // The static's initializer runs only once, so calling this again never installs the factory a
    // second time.
    static const bool installed = [] {
        QAccessible::installFactory(ChartFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ondrix
