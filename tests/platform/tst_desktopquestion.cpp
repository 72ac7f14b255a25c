// The desktop's own question box: Enter pressed on it answers the button the question names as
// default, so a reflexive Enter on "delete?" answers No; a question that names none keeps the
// first button. What a question is about (the row a Delete removes) stands beneath its words.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/desktopservice.h"

Q_DECLARE_METATYPE(ui::Buttons)
Q_DECLARE_METATYPE(ui::Answer)

namespace {

// Presses Enter on the question box once it is up, after `seen` looked at it.
void pressEnterWhenShown(const std::function<void(QMessageBox *)> &seen = {}) {
    QTimer::singleShot(0, [seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return pressEnterWhenShown(seen);  // not up yet
        if (seen) seen(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
}

}  // namespace

class TestDesktopQuestion : public QObject {
    Q_OBJECT

private slots:
    void enterAnswersTheDefaultButton_data() {
        QTest::addColumn<bool>("defaultNo");
        QTest::addColumn<ui::Buttons>("buttons");
        QTest::addColumn<ui::Answer>("answer");
        QTest::newRow("delete? defaults to No") << true << ui::Buttons::YesNo << ui::Answer::No;
        QTest::newRow("save? keeps Yes") << false << ui::Buttons::YesNo << ui::Answer::Yes;
        QTest::newRow("ok or cancel keeps Ok") << false << ui::Buttons::OkCancel << ui::Answer::Ok;
    }
    void enterAnswersTheDefaultButton() {
        QFETCH(bool, defaultNo);
        QFETCH(ui::Buttons, buttons);
        QFETCH(ui::Answer, answer);
        ui::DesktopService desktop;
        ui::setService(&desktop);
        pressEnterWhenShown();
        const ui::Answer given = defaultNo ? ui::questionDefaultNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Delete"))
                                           : ui::question(QStringLiteral("Do you want to save?"), QStringLiteral("Save"), buttons);
        ui::setService(nullptr);
        QCOMPARE(given, answer);
    }

    void theDetailStandsBeneathTheWords() {
        ui::DesktopService desktop;
        ui::setService(&desktop);
        QString words, beneath;
        pressEnterWhenShown([&](QMessageBox *box) {
            words = box->text();
            beneath = box->informativeText();
        });
        const ui::Answer given = ui::questionDefaultNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Delete"),
                                                       ui::Icon::Question, QStringLiteral("1, Cardiology"));
        ui::setService(nullptr);
        QCOMPARE(given, ui::Answer::No);
        QCOMPARE(words, QStringLiteral("Do you want to delete this record?"));
        QCOMPARE(beneath, QStringLiteral("1, Cardiology"));
    }
};

QTEST_MAIN(TestDesktopQuestion)
#include "tst_desktopquestion.moc"
