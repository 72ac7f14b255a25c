// A screen asked to close while its own box is up (its Close button pressed by an assistive
// tool, which the box's modality does not stop): the handler that showed the box goes on with
// the screen once the box is answered, and the screen closes after it. Real boxes of the
// desktop, each running its own event loop, where a screen closed under the box would be
// deleted before the box returns.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/ui/desktopservice.h"
#include "platform/ui/modalscope.h"

namespace {

// A screen that deletes itself when closed, with its own Close button and a field its handler
// fills after asking.
class Desk : public QWidget {
public:
    Desk() {
        setAttribute(Qt::WA_DeleteOnClose);
        closeButton = new QPushButton(QStringLiteral("Close"), this);
        field = new QLineEdit(this);
        connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    }
    QPushButton *closeButton;
    QLineEdit *field;
};

// Once the box is up: the desk's Close pressed, then, after the box's loop has run what that
// posted, Enter on the box.
void closeDeskUnderTheBox(QPointer<Desk> desk) {
    QTimer::singleShot(0, [desk] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box) return closeDeskUnderTheBox(desk);  // not up yet
        if (desk) desk->closeButton->click();
        QTimer::singleShot(50, box, [box] { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); });
    });
}

}  // namespace

class TestCloseUnderBox : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ui::setService(nullptr); }

    void theHandlerGoesOnWithItsScreen_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");  // what Enter on the box gave
        QTest::newRow("message") << "message" << "ok";
        QTest::newRow("question") << "question" << "yes";
        QTest::newRow("question defaulting to No") << "questionDefaultNo" << "no";
        QTest::newRow("input") << "input" << "typed";
    }
    void theHandlerGoesOnWithItsScreen() {
        QFETCH(QString, box);
        ui::DesktopService desktop;
        ui::setService(&desktop);
        QPointer<Desk> desk = new Desk;
        desk->show();
        QVERIFY(QTest::qWaitForWindowExposed(desk));

        closeDeskUnderTheBox(desk);
        QString answered;
        if (box == QLatin1String("message")) {
            ui::message(QStringLiteral("Received amount is not equal."), QStringLiteral("Amount"), ui::Icon::Critical);
            answered = QStringLiteral("ok");
        } else if (box == QLatin1String("question")) {
            answered = ui::question(QStringLiteral("Save?"), QStringLiteral("Save")) == ui::Answer::Yes ? QStringLiteral("yes") : QStringLiteral("no");
        } else if (box == QLatin1String("questionDefaultNo")) {
            answered = ui::questionDefaultNo(QStringLiteral("Delete?"), QStringLiteral("Delete")) == ui::Answer::Yes ? QStringLiteral("yes")
                                                                                                             : QStringLiteral("no");
        } else {
            answered = ui::input(QStringLiteral("Name:"), QStringLiteral("Name"), QStringLiteral("typed")).value_or(QStringLiteral("cancelled"));
        }
        // What the handler does next, on its own screen.
        QVERIFY2(desk, "the screen was deleted while its box was up");
        desk->field->setText(answered);
        QTEST(desk->field->text(), "answer");

        // The close asked under the box is carried out once the handler is done.
        QVERIFY(!desk->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(desk.isNull());
    }

    // A box inside a box: the screen stays until the outer one is answered too.
    void nestedBoxesHoldUntilTheLast() {
        QPointer<Desk> desk = new Desk;
        desk->show();
        {
            ui::ModalScope outer;
            {
                ui::ModalScope inner;
                desk->closeButton->click();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(desk);
            QVERIFY(desk->isVisible());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(desk.isNull());
    }
};

QTEST_MAIN(TestCloseUnderBox)
#include "tst_closeunderbox.moc"
