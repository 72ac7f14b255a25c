// The Form builder and the date-range box: each control with its name, its caption tied to it
// and the caption as accessible name; dates from the clock service.
#include <QtTest>

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/widgets/daterangebox.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "platform/ui/clock.h"

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void init() { ui::Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(9, 30))); }
    void cleanup() { ui::Clock::fix({}); }

    void accessibleText_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("colon") << "User Name:" << "User Name";
        QTest::newRow("spaced colon") << "Confirm Password :" << "Confirm Password";
        QTest::newRow("mnemonic") << "&OK" << "OK";
        QTest::newRow("ampersand itself") << "Save && Close" << "Save & Close";
        QTest::newRow("trailing blank") << "See Patient of " << "See Patient of";
        QTest::newRow("plain") << "Add >>" << "Add >>";
    }
    void accessibleText() {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QCOMPARE(frame::accessibleText(caption), spoken);
    }

    void controlsCarryNameCaptionAndAccessibleName() {
        QWidget screen;
        frame::Form form(&screen);
        QLineEdit *name = form.lineEdit("Text2", {QStringLiteral("User Name:"), "Label2"});
        QLineEdit *password = form.password("Text3", QStringLiteral("Password:"));
        QLineEdit *id = form.lineEdit("Text4", frame::Caption::unlabelled(QStringLiteral("User ID")));
        QPushButton *ok = form.button("Command1", QStringLiteral("&OK"));
        QCheckBox *remember = form.checkBox("Check1", QStringLiteral("Remember my Name"));
        QDateEdit *date = form.dateEdit("DTPicker1", QStringLiteral("Date:"));
        frame::FlexGrid *list = form.listGrid("MSGn", QStringLiteral("Generic names"));

        QCOMPARE(screen.findChild<QLineEdit *>("Text2"), name);
        QCOMPARE(name->accessibleName(), QStringLiteral("User Name"));
        QLabel *caption = screen.findChild<QLabel *>("Label2");
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("User Name:"));
        QCOMPARE(caption->buddy(), name);
        QCOMPARE(frame::Form::captionLabel(name), caption);

        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(frame::Form::captionLabel(password)->text(), QStringLiteral("Password:"));
        QCOMPARE(id->accessibleName(), QStringLiteral("User ID"));
        QCOMPARE(frame::Form::captionLabel(id), nullptr);
        QCOMPARE(ok->objectName(), QStringLiteral("Command1"));
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QCOMPARE(ok->accessibleName(), QStringLiteral("OK"));
        QCOMPARE(remember->text(), QStringLiteral("Remember my Name"));
        QCOMPARE(date->date(), QDate(2024, 3, 5));
        QCOMPARE(screen.findChild<frame::FlexGrid *>("MSGn"), list);
        QCOMPARE(list->accessibleName(), QStringLiteral("Generic names"));
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        // Three captions made as labels, none for the unlabelled box or the captioned controls.
        QCOMPARE(screen.findChildren<QLabel *>().size(), 3);

        auto *rows = new QFormLayout(&screen);
        frame::Form::addRow(rows, name);
        frame::Form::addRow(rows, id);
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->itemAt(0, QFormLayout::LabelRole)->widget(), caption);
        QCOMPARE(rows->itemAt(1, QFormLayout::SpanningRole)->widget(), id);
    }

    void dateRangeStartsToday() {
        QWidget screen;
        frame::DateRangeBox range(&screen);
        QCOMPARE(range.from(), QDate(2024, 3, 5));
        QCOMPARE(range.to(), QDate(2024, 3, 5));
        QCOMPARE(range.fromEdit()->objectName(), QStringLiteral("DTPicker1"));
        QCOMPARE(range.toEdit()->objectName(), QStringLiteral("DTPicker2"));
        QCOMPARE(frame::Form::captionLabel(range.fromEdit())->text(), QStringLiteral("From"));
        QCOMPARE(frame::Form::captionLabel(range.toEdit())->text(), QStringLiteral("To"));
        range.setRange(QDate(2024, 1, 1), QDate(2024, 1, 31));
        QCOMPARE(range.from(), QDate(2024, 1, 1));
        QCOMPARE(range.to(), QDate(2024, 1, 31));

        frame::DateRangeBox named(&screen, QStringLiteral("dtFrom"), QStringLiteral("dtTo"));
        QVERIFY(screen.findChild<QDateEdit *>("dtFrom"));
        QVERIFY(screen.findChild<QDateEdit *>("dtTo"));
    }
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
