// The option buttons of every screen the main window's commands open, on both backends: each set
// of options (a button group, or the options that share one frame) is exclusive on its own.
// Clicking an option chooses it and unchooses the others of its set only; clicking the chosen
// option again keeps it chosen; the options of every other set, on the screen and on each of
// its tabs, stay as they were.
#include <QTest>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "support/allmodules.h"
#include "support/everyright.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Command;

namespace {

// The options a person sees as one set with this one: its button group, or else the options
// without a group that share its frame (Qt's own exclusive siblings).
QList<QAbstractButton *> setOf(QRadioButton *option) {
    if (QButtonGroup *group = option->group()) return group->buttons();
    if (!option->autoExclusive() || !option->parentWidget()) return {option};
    QList<QAbstractButton *> set;
    for (QObject *sibling : option->parentWidget()->children()) {
        auto *other = qobject_cast<QRadioButton *>(sibling);
        if (other && !other->group() && other->autoExclusive()) set << other;
    }
    return set;
}

// "Frame1/Option3 "Cash"": the option by its frame, name and caption, for a failure's message.
QString describe(const QAbstractButton *option) {
    const QWidget *frame = option->parentWidget();
    const QString where = frame && !frame->objectName().isEmpty() ? frame->objectName() + u'/' : QString();
    return where + option->objectName() + QStringLiteral(" \"") + option->text() + u'"';
}

// An option on a tab is clicked with its tab in front, as a person must: every tab that holds
// it, up to the screen, is made current.
void bringTabsForward(QWidget *option, QWidget *screen) {
    for (QWidget *w = option->parentWidget(); w && w != screen; w = w->parentWidget()) {
        QWidget *stack = w->parentWidget();
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
    }
}

// The screens a command put up: the children of the main window's area and the windows of
// their own (a modal screen) that were not there before.
QList<QWidget *> screensBesides(frame::frmMD *main, const QSet<QWidget *> &before) {
    QList<QWidget *> out;
    for (QMdiSubWindow *sub : main->mdiArea()->subWindowList())
        if (sub->widget() && !before.contains(sub->widget())) out << sub->widget();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != main && top->isVisible() && !before.contains(top)) out << top;
    return out;
}

QSet<QWidget *> screensNow(frame::frmMD *main) {
    const QList<QWidget *> all = screensBesides(main, {});
    return QSet<QWidget *>(all.begin(), all.end());
}

}  // namespace

class TestOptionSets : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;

    frame::frmMD *main() { return m_ws->main(); }

    // Clicks every enabled option of the screen twice, in the order the screen holds them; after
    // each click checks the option chosen, the rest of its set unchosen and every other option as
    // it was. Gives the faults found, one line each.
    static QStringList faultsOf(QWidget *screen) {
        QStringList faults;
        const QList<QRadioButton *> options = screen->findChildren<QRadioButton *>();
        auto states = [&] {
            QMap<QRadioButton *, bool> s;
            for (QRadioButton *o : options) s.insert(o, o->isChecked());
            return s;
        };
        for (QRadioButton *option : options) {
            if (!option->isEnabled()) continue;
            const QList<QAbstractButton *> set = setOf(option);
            for (const char *click : {"choosing", "choosing again"}) {
                if (!option->isEnabled()) break;  // the first click locked it (a choice made once)
                const QMap<QRadioButton *, bool> before = states();
                bringTabsForward(option, screen);
                option->click();
                QStringList changed;
                if (!option->isChecked()) changed << describe(option) + QStringLiteral(" is not chosen");
                for (QRadioButton *other : options) {
                    if (other == option) continue;
                    const bool wanted = set.contains(other) ? false : before.value(other);
                    if (other->isChecked() != wanted)
                        changed << describe(other) + (other->isChecked() ? QStringLiteral(" became chosen") : QStringLiteral(" lost its choice"));
                }
                if (!changed.isEmpty())
                    faults << QStringLiteral("%1 %2: %3").arg(QLatin1String(click), describe(option), changed.join(QStringLiteral(", ")));
            }
        }
        return faults;
    }

private slots:
    // One signed-in workstation with every right serves every row: each row starts with every
    // screen closed.
    void initTestCase() {
        testsupport::registerAllModules();
        testdb::fresh();
        m_ws.emplace();
        m_ws->actAs(1, testsupport::everyRight());
    }

    void cleanup() { testsupport::closeEveryScreen(*m_ws); }

    void cleanupTestCase() { m_ws.reset(); }

    // A row per screen the command table opens by name, and one per command whose action its
    // subsystem carries out (it may open a screen of its own choosing).
    void everyOptionSetStandsAlone_data() {
        QTest::addColumn<QString>("command");
        QSet<QString> screens;
        for (const Command &c : frame::commandTable()) {
            if (c.action == frame::Action::OpenScreen) {
                if (screens.contains(c.screen)) continue;
                screens.insert(c.screen);
                QTest::newRow(qPrintable(c.screen)) << c.name;
            } else if (c.action == frame::Action::Named) {
                QTest::newRow(qPrintable(c.name)) << c.name;
            }
        }
    }
    void everyOptionSetStandsAlone() {
        QFETCH(QString, command);
        const Command *c = frame::findCommand(command);
        QVERIFY(c);
        const QSet<QWidget *> before = screensNow(main());
        frame::runCommand(*c);
        const QList<QWidget *> opened = screensBesides(main(), before);
        if (c->action == frame::Action::OpenScreen) QVERIFY2(!opened.isEmpty(), qPrintable(c->screen + QStringLiteral(" did not open")));
        QStringList faults;
        for (QWidget *screen : opened)
            for (const QString &fault : faultsOf(screen)) faults << screen->objectName() + QStringLiteral(": ") + fault;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestOptionSets)
#include "tst_optionsets.moc"
