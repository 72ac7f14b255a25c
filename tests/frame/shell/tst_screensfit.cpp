// Every screen the command table opens can be used whole in the frame, on both backends, at
// the frame's default size and on a common laptop screen: each control and each tab caption
// lies inside the frame's area or is reached by a scroll bar (of the area, or of a scroll area
// of the screen that holds it), on every tab of the screen; a grid's typed-in column is in the
// grid's view when the screen opens; every grid has a name a screen reader can say. A modal
// screen, a window of its own, fits inside the frame. Each label that shows a stored text holds
// one as long as its column is declared to hold, and draws it inside its own width.
#include <QTest>

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include "frame/core/loginsteps.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/storedlabels.h"
#include "platform/db/connection.h"
#include "platform/ui/ui.h"
#include "staff/staffseed.h"
#include "support/allmodules.h"
#include "support/everyright.h"
#include "support/longtext.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Command;

namespace {

// The screen a command brings up (the employees' screen once a department exists); none for
// the commands that print or do something else.
QString screenOf(const Command &c) {
    if (c.action == frame::Action::OpenScreen) return c.screen;
    if (c.actionName == QLatin1String("RecoveryConfirmation")) return QStringLiteral("frmFinance");
    if (c.actionName == QLatin1String("StaffRegistration")) return QStringLiteral("frmEmp");
    return {};
}

QString describe(const QWidget *w) {
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) text += u' ' + w->objectName();
    if (!w->accessibleName().isEmpty()) text += QStringLiteral(" \"%1\"").arg(w->accessibleName());
    return text;
}

// What a scroll area lets a user bring into its view: its viewport, stretched by the range of
// each scroll bar it shows, in the viewport's coordinates.
QRect reachable(const QAbstractScrollArea *area) {
    QRect r = area->viewport()->rect();
    if (const QScrollBar *h = area->horizontalScrollBar(); h && h->isVisible() && h->isEnabled())
        r.adjust(-(h->value() - h->minimum()), 0, h->maximum() - h->value(), 0);
    if (const QScrollBar *v = area->verticalScrollBar(); v && v->isVisible() && v->isEnabled())
        r.adjust(0, -(v->value() - v->minimum()), 0, v->maximum() - v->value());
    return r;
}

QAbstractScrollArea *scrollAreaOf(const QWidget *viewport) {
    auto *area = qobject_cast<QAbstractScrollArea *>(viewport->parentWidget());
    return area && area->viewport() == viewport ? area : nullptr;
}

// Whether a user can bring the whole widget into sight: inside each widget that holds it, up
// to `top` (a window of its own, or the frame's area); inside a scroll area, within what its
// scroll bars reach.
bool reachableWithin(const QWidget *w, const QWidget *top) {
    QRect r = w->rect();
    const QWidget *at = w;
    while (at != top && !at->isWindow()) {
        const QWidget *parent = at->parentWidget();
        if (!parent) return false;
        r.translate(at->pos());
        if (const QAbstractScrollArea *area = scrollAreaOf(parent)) {
            if (!reachable(area).contains(r)) return false;
            // On up with the scroll area, as far as it is seen.
            r = area->rect();
            at = area;
            continue;
        }
        if (parent != top && !parent->rect().contains(r)) return false;
        at = parent;
    }
    return true;
}

// The tabs a user can pick in a tab bar show their whole caption: none beyond the bar's end or
// behind its scroll arrows, none cut short.
QStringList hiddenTabCaptions(const QTabBar *bar) {
    QStringList hidden;
    const QList<QToolButton *> arrows = bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i)) continue;
        const QRect tab = bar->tabRect(i);
        bool whole = bar->rect().contains(tab) && tab.width() >= bar->fontMetrics().horizontalAdvance(bar->tabText(i).remove(u'&').trimmed());
        for (const QToolButton *arrow : arrows) whole = whole && !(arrow->isVisible() && arrow->geometry().intersects(tab));
        if (!whole) hidden << QStringLiteral("tab \"%1\" of %2 not shown whole").arg(bar->tabText(i), describe(bar->parentWidget() ? bar->parentWidget() : bar));
    }
    return hidden;
}

// A column a user types in: editable by the model, and the grid takes typing (a grid of items
// that are editable by default but refuses edits is read only).
bool typedIn(const QTableView *grid, int column) {
    const QAbstractItemModel *model = grid->model();
    if (!model || model->rowCount() < 1) return false;
    if (!(model->flags(model->index(0, column)) & Qt::ItemIsEditable)) return false;
    return !qobject_cast<const QTableWidget *>(grid) || grid->editTriggers() != QAbstractItemView::NoEditTriggers;
}

// The column a list is read by, which its grid shows without scrolling.
struct ReadColumn {
    QString screen, grid, heading;
};
const QList<ReadColumn> &readColumns() {
    static const QList<ReadColumn> columns{
        {QStringLiteral("frmAccHead"), QStringLiteral("MSDp"), QStringLiteral("account_title")},  // the titles a section may take
        {QStringLiteral("frmAccHead"), QStringLiteral("MSAd"), QStringLiteral("account_title")},  // the titles it has
    };
    return columns;
}

bool inView(const QTableView *grid, int column) {
    const int left = grid->columnViewportPosition(column);
    return left >= 0 && left + grid->columnWidth(column) <= grid->viewport()->width();
}

QString heading(const QTableView *grid, int column) { return grid->model()->headerData(column, Qt::Horizontal).toString(); }

QStringList typedColumnsOutOfView(const QTableView *grid) {
    QStringList out;
    const QAbstractItemModel *model = grid->model();
    if (!model) return out;
    for (int c = 0; c < model->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && typedIn(grid, c) && !inView(grid, c))
            out << QStringLiteral("typed column \"%1\" of %2 out of the grid's view").arg(heading(grid, c), describe(grid));
    return out;
}

QStringList readColumnsOutOfView(const QString &screen, const QTableView *grid) {
    QStringList out;
    const QAbstractItemModel *model = grid->model();
    if (!model) return out;
    for (const auto &[onScreen, name, title] : readColumns()) {
        if (onScreen != screen || grid->objectName() != name) continue;
        int column = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (heading(grid, c).compare(title, Qt::CaseInsensitive) == 0) column = c;
        if (column < 0) out << QStringLiteral("%1 has no column \"%2\"").arg(describe(grid), title);
        else if (grid->isColumnHidden(column) || !inView(grid, column))
            out << QStringLiteral("column \"%1\" of %2 out of the grid's view").arg(title, describe(grid));
    }
    return out;
}

// What a label of no declared width is given: longer than any line of a screen.
constexpr int UndeclaredWidth = 1000;

// Gives each label of the screen that shows a stored text one as long as its column holds.
void fillStoredLabels(QWidget *screen) {
    for (QLabel *label : screen->findChildren<QLabel *>())
        if (const int width = frame::shownStoreWidth(label); width >= 0) label->setText(testsupport::longText(width > 0 ? width : UndeclaredWidth));
}

// A label of a stored text that draws beyond its width.
QStringList storedTextsDrawnBeyond(QWidget *screen) {
    QStringList out;
    for (const QLabel *label : screen->findChildren<QLabel *>()) {
        if (!label->isVisible() || frame::shownStoreWidth(label) < 0) continue;
        const QString shown = frame::shownText(label);
        int widest = 0;
        for (const QString &line : shown.split(u'\n')) widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        if (widest > label->contentsRect().width())
            out << QStringLiteral("%1 draws %2 pixels of text in %3").arg(describe(label)).arg(widest).arg(label->contentsRect().width());
    }
    return out;
}

}  // namespace

class TestScreensFit : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;

    frame::frmMD *main() { return m_ws->main(); }

    QWidget *findScreen(const QString &name) {
        if (QWidget *inFrame = main()->childScreen(name)) return inFrame;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    }

    // Everything a user cannot reach on the screen as it stands (the tab shown).
    QStringList unreachable(QWidget *screen, QWidget *top) {
        QStringList out;
        QList<QWidget *> all = screen->findChildren<QWidget *>();
        all.prepend(screen);
        for (QWidget *w : all) {
            if (!w->isVisible() || w->isWindow() && w != screen || w->rect().isEmpty()) continue;
            if (!reachableWithin(w, top)) out << describe(w) + QStringLiteral(" out of reach");
            if (auto *bar = qobject_cast<QTabBar *>(w)) out << hiddenTabCaptions(bar);
            if (auto *grid = qobject_cast<QTableView *>(w)) out << typedColumnsOutOfView(grid) << readColumnsOutOfView(screen->objectName(), grid);
        }
        out << storedTextsDrawnBeyond(screen);
        return out;
    }

    // The screen on each tab a user can pick, tab controls inside tabs included.
    QStringList unreachableOnEveryTab(QWidget *screen, QWidget *top, QWidget *within, QSet<QTabWidget *> &seen) {
        QStringList out;
        for (QTabWidget *tabs : within->findChildren<QTabWidget *>()) {
            if (seen.contains(tabs) || !tabs->isVisible()) continue;
            seen.insert(tabs);
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == shown || !tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) continue;
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                for (const QString &fault : unreachable(screen, top))
                    out << QStringLiteral("on tab \"%1\": ").arg(tabs->tabText(i)) + fault;
                out << unreachableOnEveryTab(screen, top, tabs->widget(i), seen);
            }
            tabs->setCurrentIndex(shown);
            QCoreApplication::processEvents();
        }
        return out;
    }

private slots:
    void initTestCase() {
        testsupport::registerAllModules();
        frame::clearDailyJobs();
        testdb::fresh();
        // A department, so that the staff registration opens the employees' screen, and an
        // attendance row of this month, so that the sheet has a day to type in.
        stafftest::seedMasters();
        const qint64 eid = stafftest::addEmployee(QStringLiteral("Ali Raza"));
        db::mainConnection().execute(
            "insert into StaffAttendance (EID, CID, Name, CategName, Desig, SchSession, Mont) values (?, 1, 'Ali Raza', 'Medical',"
            " 'Registrar', '2023-24', 'March-2024')",
            {eid});
        m_ws.emplace();
        testsupport::signInHoldingEveryRight(*m_ws);
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        // As the program does: its windows of their own (a statement's preview) open over the frame.
        ui::setDialogParent(main());
    }

    void cleanup() { testsupport::closeEveryScreen(*m_ws); }

    void cleanupTestCase() {
        ui::setDialogParent(nullptr);
        m_ws.reset();
        frame::clearDailyJobs();
    }

    void everyScreenOpensWhole_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("frameSize");
        QSet<QString> seen;
        QList<std::pair<QString, QString>> screens;  // the first command opening each screen
        for (const Command &c : frame::commandTable()) {
            const QString screen = screenOf(c);
            if (screen.isEmpty() || seen.contains(screen)) continue;
            seen.insert(screen);
            screens.append({c.name, screen});
        }
        for (const QSize size : {QSize(1100, 760), QSize(1366, 768)})
            for (const auto &[command, screen] : screens)
                QTest::addRow("%s %dx%d", qPrintable(screen), size.width(), size.height()) << command << screen << size;
    }
    void everyScreenOpensWhole() {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        QFETCH(QSize, frameSize);
        main()->resize(frameSize);
        QCoreApplication::processEvents();

        frame::runCommand(command);
        QCoreApplication::processEvents();
        QWidget *shown = findScreen(screen);
        QVERIFY2(shown, qPrintable(command + QStringLiteral(" opened no ") + screen + u' ' + m_ws->ui.lastMessage()));
        fillStoredLabels(shown);
        QCoreApplication::processEvents();

        QStringList faults;
        QWidget *top = main()->mdiArea()->viewport();
        if (shown->isWindow()) {
            top = shown;
            if (!main()->frameGeometry().contains(shown->frameGeometry()))
                faults << QStringLiteral("the window (%1 x %2) lies beyond the frame").arg(shown->width()).arg(shown->height());
        }
        faults << unreachable(shown, top);
        QSet<QTabWidget *> seenTabs;
        faults << unreachableOnEveryTab(shown, top, shown, seenTabs);
        for (QTableView *grid : shown->findChildren<QTableView *>())
            if (grid->accessibleName().trimmed().isEmpty()) faults << describe(grid) + QStringLiteral(" has no accessible name");
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 at %2 x %3:\n  ").arg(screen).arg(frameSize.width()).arg(frameSize.height()) +
                                              faults.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TestScreensFit)
#include "tst_screensfit.moc"
