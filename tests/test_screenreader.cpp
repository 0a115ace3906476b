// SPDX-License-Identifier: MIT
// What a screen reader is told of the window, through Qt's accessibility interface and the events
// it raises, on real widgets: the focus it announces is the focus the keys work, every control
// says what kind it is and what it holds, and what changes is told where the focus is.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "ui/widgets/colorslider.h"
#include "ui/widgets/datefield.h"
#include "ui/widgets/spinbutton.h"
#include "accessibilityevents.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

QAccessibleInterface *Face(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

void Walk(QAccessibleInterface *face, QList<QAccessibleInterface *> &all)
{
    all << face;
    for (int i = 0; i < face->childCount(); ++i)
        if (QAccessibleInterface *child = face->child(i))
            Walk(child, all);
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }

    void aClickOnADateFieldEndsOnRedAndIsToldSo_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("index");
        for (const char *group : {"txtBirthdate", "txtDate"})
            for (int index = 1; index <= 3; ++index)
                QTest::addRow("%s_%d", group, index) << QString::fromLatin1(group) << index;
    }

    // The field never holds the focus, even for a moment: the only focus told is the slider's,
    // and the slider is what the next arrow key moves.
    void aClickOnADateFieldEndsOnRedAndIsToldSo()
    {
        QFETCH(QString, field);
        QFETCH(int, index);
        WindowHarness h;
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(0);
        h.control<SpinButton>("vscDate", 1)->setFocus(Qt::TabFocusReason);
        auto *clicked = h.control<DateField>(field.toLatin1().constData(), index);
        auto *red = h.control<ColorSlider>("hsbColor", 1);

        const AccessibilityEvents listening;
        QVERIFY(listening.Active());
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), red);
        QCOMPARE(listening.FocusTold(), QList<QObject *>{red});

        const int redBefore = red->value();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(red->value(), redBefore + 1);

        // Not focusable, read-only and not editable: it says what it is.
        QAccessibleInterface *face = Face(clicked);
        QVERIFY(!face->state().focusable);
        QVERIFY(face->state().readOnly);
        QVERIFY(!face->state().editable);
        QVERIFY(!face->editableTextInterface());
        QVERIFY(!face->actionInterface() ||
                !face->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        QVERIFY(face->textInterface());
        QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()), clicked->text());
    }

    // Each control's kind, name and value as a screen reader reads them.
    void everyControlSaysWhatItIs()
    {
        WindowHarness h(Record(Day(1979, 2, 24), kToday));
        h.tabs()->setCurrentIndex(0);
        const struct {
            QWidget *control;
            QAccessible::Role role;
            QString name, value;
        } rows[] = {
            {&h.w(), QAccessible::Window, "Ondrix", {}},
            {h.control("Frame", 1), QAccessible::Pane, "Settings", {}},
            {h.control("Frame", 2), QAccessible::Pane, "Graph", {}},
            {h.control("Frame", 3), QAccessible::Pane, "About Ondrix", {}},
            {h.control("colorSlots"), QAccessible::Grouping, "Graph Colors", {}},
            {h.control("optColor", 1), QAccessible::RadioButton, "Background", {}},
            {h.control("optColor", 4), QAccessible::RadioButton, "Emotional Cycle", {}},
            {h.control("hsbColor", 1), QAccessible::Slider, "Background red", "0"},
            {h.control("hsbColor", 2), QAccessible::Slider, "Background green", "0"},
            {h.control("hsbColor", 3), QAccessible::Slider, "Background blue", "0"},
            {h.control("picColor"), QAccessible::Pane, "Colour preview", {}},
            {h.control("vscBirthdate", 1), QAccessible::SpinBox, "Birth month, February", "February"},
            {h.control("vscBirthdate", 2), QAccessible::SpinBox, "Birth day", "24"},
            {h.control("vscDate", 3), QAccessible::SpinBox, "Current year", "2026"},
            {h.control("txtBirthdate", 1), QAccessible::EditableText, "Birth month", "2"},
            {h.control("txtDate", 3), QAccessible::EditableText, "Current year", "2026"},
            {h.control("cmdSystemDate"), QAccessible::Button, "Apply System Date", {}},
            {h.control("lblDays"), QAccessible::StaticText,
             QStringLiteral("You have lived %1 days").arg(int(kToday - Day(1979, 2, 24))), {}},
            {h.control("cmdReset"), QAccessible::Button, "Current Date", {}},
            {h.control("cmdDayBack"), QAccessible::Button, "Day back", {}},
            {h.control("Picture1"), QAccessible::Grouping, "Legend", {}},
            {h.control("Text1"), QAccessible::EditableText, "About Ondrix", {}},
            {h.control("Picture2"), QAccessible::Graphic, {}, {}},
        };
        for (const auto &row : rows) {
            QAccessibleInterface *face = Face(row.control);
            const QByteArray where = row.control->objectName().toLatin1();
            QVERIFY2(face, where);
            QVERIFY2(face->role() == row.role, where + " role " + QByteArray::number(face->role()));
            if (!row.name.isNull())
                if (!row.name.isNull())  // the picture's name is checked below
                QCOMPARE(face->text(QAccessible::Name), row.name);
            if (!row.value.isNull())
                QCOMPARE(face->text(QAccessible::Value), row.value);
        }
        // The legend's rows, whose texts start with a blank and may hold two together.
        h.tabs()->setCurrentIndex(1);
        for (int row = 4; row <= 7; ++row) {
            const QString text = h.control<QLabel>("lblCycles", row)->text();
            QCOMPARE(Face(h.control("lblCycles", row))->text(QAccessible::Name), text.simplified());
        }
        QVERIFY(h.control<QLabel>("lblCycles", 7)->text().startsWith(QLatin1Char(' ')));
        h.tabs()->setCurrentIndex(0);
        QVERIFY(Face(h.control("optColor", 1))->state().checked);
        QVERIFY(!Face(h.control("optColor", 4))->state().checked);
        const QString picture = Face(h.control("Picture2"))->text(QAccessible::Name);
        QVERIFY2(picture.contains(QLatin1String("Ondrix")) && picture.contains(QLatin1String("green")), qPrintable(picture));

        // Headings and column heads without the blanks that draw them.
        QStringList labels;
        for (QLabel *label : h.control("Picture3")->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            labels << Face(label)->text(QAccessible::Name);
        for (const char *name : {"Birthdate", "Current Date", "Graph Colors", "month, day, year"})
            QVERIFY2(labels.contains(QLatin1String(name)), qPrintable(labels.join(QLatin1Char('|'))));

        // The limits the spin buttons really accept: a year of 0 is always refused.
        const struct {
            const char *spin;
            int minimum, maximum;
        } limits[] = {{"vscBirthdate", 1, 12}, {"vscDate", 1, 31}, {"vscBirthdate", 1, 3000}};
        for (int i = 0; i < 3; ++i) {
            QAccessibleValueInterface *value = Face(h.control(limits[i].spin, i + 1))->valueInterface();
            QCOMPARE(value->minimumValue().toInt(), limits[i].minimum);
            QCOMPARE(value->maximumValue().toInt(), limits[i].maximum);
        }

        // The sliders follow the slot chosen.
        QTest::mouseClick(h.control<QPushButton>("optColor", 4), Qt::LeftButton);
        QCOMPARE(Face(h.control("hsbColor", 1))->text(QAccessible::Name), QStringLiteral("Emotional Cycle red"));
        QVERIFY(Face(h.control("optColor", 4))->state().checked);
    }

    // No name is heard twice for two things a user could mix up, and none is padded.
    void namesAreCleanAndToldApart()
    {
        WindowHarness h;
        QList<QAccessibleInterface *> all;
        Walk(Face(&h.w()), all);
        QMultiHash<QString, QAccessibleInterface *> byName;
        for (QAccessibleInterface *face : std::as_const(all)) {
            const QString name = face->text(QAccessible::Name);
            QVERIFY2(name == name.simplified(), qPrintable(QStringLiteral("[%1]").arg(name)));
            // The toolkit names a tab list after its chosen tab, whatever it is given.
            if (!name.isEmpty() && face->role() != QAccessible::PageTabList)
                byName.insert(name, face);
        }
        for (const QString &name : byName.uniqueKeys()) {
            const QList<QAccessibleInterface *> same = byName.values(name);
            // Static texts that repeat ("/", the column heads) name no control.
            if (same.size() < 2 || std::all_of(same.begin(), same.end(), [](QAccessibleInterface *f) {
                    return f->role() == QAccessible::StaticText;
                }))
                continue;
            QSet<QString> descriptions;
            QStringList heard;
            for (QAccessibleInterface *face : same) {
                descriptions.insert(face->text(QAccessible::Description));
                heard << QStringLiteral("%1: %2").arg(face->role()).arg(face->text(QAccessible::Description));
            }
            QVERIFY2(descriptions.size() == same.size(), qPrintable(name + QLatin1Char(' ') + heard.join(QLatin1Char('|'))));
        }
    }

    // After a step, Current Date or Apply System Date, the button pressed (which has the focus)
    // carries the new date and legend, and the change is told.
    void aNewDateIsHeardOnTheButtonPressed()
    {
        WindowHarness h(Record(Day(1979, 10, 24), kToday));
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(1);
        const AccessibilityEvents listening;
        auto *forth = h.control<QPushButton>("cmdDayForth");
        forth->setFocus(Qt::TabFocusReason);
        QTest::keyClick(forth, Qt::Key_Space);
        QVERIFY2(listening.DescriptionsTold(forth).value(0).startsWith(QLatin1String("Sunday, Dec 13 2026: Physical ")),
                 qPrintable(listening.DescriptionsTold(forth).join(QLatin1Char('|'))));
        QVERIFY(forth->accessibleDescription().contains(QLatin1String("average")));

        auto *reset = h.control<QPushButton>("cmdReset");
        QTest::mouseClick(reset, Qt::LeftButton);
        QVERIFY(listening.DescriptionsTold(reset).value(0).startsWith(QLatin1String("Saturday, Dec 12 2026: ")));

        h.tabs()->setCurrentIndex(0);
        const ScopedToday later(kToday + 30);
        auto *apply = h.control<QPushButton>("cmdSystemDate");
        QTest::mouseClick(apply, Qt::LeftButton);
        QVERIFY(listening.DescriptionsTold(apply).value(0).startsWith(QLatin1String("Monday, Jan 11 2027: ")));
    }

    void aRefusedValueSaysWhy_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("reason");
        QTest::newRow("year 0, the button's own end") << 0 << "0 is not a year from 1 to 3000; the field keeps 2026.";
        QTest::newRow("year 3001, beyond it") << 3001 << "3001 is not a year from 1 to 3000; the field keeps 2026.";
    }

    // A value asked through the spin button's value (as a screen reader's user types it) is
    // refused as the button's own would be, and the reason is told on the field and the button.
    void aRefusedValueSaysWhy()
    {
        QFETCH(int, asked);
        QFETCH(QString, reason);
        WindowHarness h(Record(Day(1979, 10, 24), kToday));
        auto *spin = h.control<SpinButton>("vscDate", 3);
        auto *field = h.control<DateField>("txtDate", 3);
        const AccessibilityEvents listening;
        Face(spin)->valueInterface()->setCurrentValue(asked);
        QCOMPARE(field->text(), QStringLiteral("2026"));
        QCOMPARE(spin->ShownValue(), 2026);
        QCOMPARE(h.state().DateParts[3], 2026);
        QCOMPARE(field->accessibleDescription(), reason);
        QCOMPARE(listening.DescriptionsTold(spin).value(0), reason);

        // A sound value takes the reason away again.
        Face(spin)->valueInterface()->setCurrentValue(2027);
        QCOMPARE(field->text(), QStringLiteral("2027"));
        QVERIFY(!field->accessibleDescription().contains(QLatin1String("is not")));
        QVERIFY(!spin->accessibleDescription().contains(QLatin1String("is not")));
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "test_screenreader.moc"
