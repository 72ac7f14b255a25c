// Every text box a person can type in, on every registered screen and in the frame's own
// windows, says where its text goes: it takes no more than the declared width of the column it
// stores into from its user, yet shows a stored text longer than that whole (what an older release
// stored, which a save then writes back as it was), or it is declared as storing no text (a
// search, a number, a password). A box added later without either fails here. So does every grid's column that takes typing: the frame's
// grids open only the columns declared to them, each of which names a column the schema declares
// (its cells' editor holding no more than it) or stores no text; a document's lines that make a
// column editable without saying where its text goes, and a grid outside the frame's that takes
// typing, fail. And every box and grid cell of a whole number (a count, a whole amount) keeps a
// point, a comma and a minus typed into it with the keys, for its reading to refuse in words:
// dropped, "1.5" would be 15.
// The screens are made without being shown: their boxes and bindings are there from the start,
// and nothing of their showing is needed to read them.
#include <QTest>

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "frame/core/modules.h"
#include "frame/data/storedcolumn.h"
#include "frame/widgets/boxkinds.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/linesmodel.h"
#include "frame/widgets/storedcells.h"
#include "frame/widgets/storedtext.h"
#include "platform/db/schema.h"
#include "staff/staffseed.h"
#include "support/allmodules.h"
#include "support/everyright.h"
#include "support/testdb.h"
#include "support/workstation.h"

namespace {

QString describe(const QWidget *w) {
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) text += u' ' + w->objectName();
    if (!w->accessibleName().isEmpty()) text += QStringLiteral(" \"%1\"").arg(w->accessibleName());
    return text;
}

// The boxes of a window a person types text into: line boxes (not the line of a spin or date
// box, and a combo box's line as its combo box), boxes of several lines and editable combo boxes,
// none of them read only.
QList<QWidget *> textBoxes(QWidget *window) {
    QList<QWidget *> boxes;
    for (QLineEdit *line : window->findChildren<QLineEdit *>()) {
        if (line->isReadOnly() || qobject_cast<QAbstractSpinBox *>(line->parentWidget())) continue;
        if (qobject_cast<QComboBox *>(line->parentWidget())) continue;
        boxes << line;
    }
    for (QComboBox *combo : window->findChildren<QComboBox *>())
        if (combo->isEditable()) boxes << combo;
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        if (!box->isReadOnly()) boxes << box;
    for (QTextEdit *box : window->findChildren<QTextEdit *>())
        if (!box->isReadOnly()) boxes << box;
    return boxes;
}

// What a box takes at most from its user, found by putting a text longer than the width into it
// emptied, through the accessibility interface (which no validator stops); the box is given its
// text back. What the program puts in a box is shown whole, so only the user's way tells.
int heldWidth(QWidget *box, int width) {
    if (auto *combo = qobject_cast<QComboBox *>(box)) box = combo->lineEdit();
    const auto setText = [box](const QString &text) {
        if (auto *line = qobject_cast<QLineEdit *>(box)) line->setText(text);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) plain->setPlainText(text);
        else if (auto *rich = qobject_cast<QTextEdit *>(box)) rich->setPlainText(text);
    };
    const auto text = [box]() -> QString {
        if (auto *line = qobject_cast<QLineEdit *>(box)) return line->text();
        if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) return plain->toPlainText();
        if (auto *rich = qobject_cast<QTextEdit *>(box)) return rich->toPlainText();
        return {};
    };
    QAccessibleInterface *accessible = box ? QAccessible::queryAccessibleInterface(box) : nullptr;
    if (!accessible || !accessible->editableTextInterface()) return -1;
    const QString before = text();
    setText(QString());
    accessible->editableTextInterface()->insertText(0, QString(width + 5, u'x'));
    const int held = int(text().size());
    setText(before);
    return held;
}

// What a box shows of a stored text 60 characters past its width that the program puts in it
// (an older release's), and what it holds once its user has put one more character at its end;
// the box is given its text back.
std::pair<int, int> shownOfLongerText(QWidget *box, int width) {
    const QString stored(width + 60, u'y');
    QLineEdit *line = qobject_cast<QLineEdit *>(box);
    if (auto *combo = qobject_cast<QComboBox *>(box)) line = combo->lineEdit();
    auto *plain = qobject_cast<QPlainTextEdit *>(box);
    auto *rich = qobject_cast<QTextEdit *>(box);
    const auto text = [&]() -> QString { return line ? line->text() : plain ? plain->toPlainText() : rich ? rich->toPlainText() : QString(); };
    const auto setText = [&](const QString &t) {
        if (line) line->setText(t);
        else if (plain) plain->setPlainText(t);
        else if (rich) rich->setPlainText(t);
    };
    const QString before = text();
    setText(stored);
    const int shown = int(text().size());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(line ? static_cast<QWidget *>(line) : box);
    if (accessible && accessible->editableTextInterface()) accessible->editableTextInterface()->insertText(shown, QStringLiteral("y"));
    const int held = int(text().size());
    setText(before);
    return {shown, held};
}

// The declared width of the column "Table.Column" stores into: 0 for none, -1 for a column the
// schema does not declare.
int declaredWidth(const QString &column) {
    const QByteArray table = column.section(u'.', 0, 0).toLatin1(), name = column.section(u'.', 1).toLatin1();
    const frame::StoredColumn stored{table.constData(), name.constData()};
    return frame::declaredColumn(stored) ? frame::declaredTextWidth(stored) : -1;
}

// Whether the control is part of another (a combo box's list, a date box's calendar).
bool withinAnother(const QWidget *w) {
    for (const QWidget *up = w->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QCalendarWidget *>(up)) return true;
    return false;
}

// Whether a grid outside the frame's takes typing: its edit triggers set, and a table (whose
// new cells take typing) or a list with a cell that takes it.
bool takesTyping(const QAbstractItemView *grid) {
    if (grid->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    if (qobject_cast<const QTableView *>(grid)) return true;
    const QAbstractItemModel *model = grid->model();
    if (!model) return false;
    for (int r = 0; r < std::min(model->rowCount(), 50); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->flags(model->index(r, c)) & Qt::ItemIsEditable) return true;
    return false;
}

QStringList gridFaultsOf(QWidget *window) {
    QStringList faults;
    for (QAbstractItemView *grid : window->findChildren<QAbstractItemView *>()) {
        if (withinAnother(grid) || qobject_cast<QHeaderView *>(grid)) continue;
        if (!qobject_cast<frame::FlexGrid *>(grid) && !qobject_cast<frame::GridView *>(grid)) {
            if (takesTyping(grid)) faults << describe(grid) + QStringLiteral(" takes typing outside the frame's grids");
            continue;
        }
        if (const auto *lines = qobject_cast<const frame::LinesModel *>(grid->model()))
            for (int c = 0; c < lines->columnCount(); ++c)
                if (lines->takesTyping(c) && !frame::declaredCellStore(grid, c).isValid())
                    faults << describe(grid) + QStringLiteral(" column %1 \"%2\" takes typing but says not where its text goes")
                                                   .arg(c)
                                                   .arg(lines->headerData(c, Qt::Horizontal).toString());
        for (int c : frame::declaredCellColumns(grid)) {
            const QString column = frame::declaredCellStore(grid, c).toString();
            if (column.isEmpty()) continue;
            const int width = declaredWidth(column);
            if (width < 0) faults << describe(grid) + QStringLiteral(" column %1 stores into %2, which the schema does not declare").arg(c).arg(column);
            if (width <= 0) continue;
            // The editor the column's delegate makes for a cell holding a text (the grid may have
            // no rows yet).
            QStandardItemModel scratch(1, 1);
            scratch.setData(scratch.index(0, 0), QString());
            QAbstractItemDelegate *delegate = grid->itemDelegateForColumn(c);
            std::unique_ptr<QWidget> editor(delegate ? delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), scratch.index(0, 0)) : nullptr);
            const int held = editor ? heldWidth(editor.get(), width) : 0;
            if (held <= 0 || held > width)
                faults << describe(grid) + QStringLiteral(" column %1's editor holds %2 characters; %3 is declared %4 wide").arg(c).arg(held).arg(column).arg(width);
        }
    }
    return faults;
}

QStringList faultsOf(QWidget *window) {
    QStringList faults;
    for (QWidget *box : textBoxes(window)) {
        const QVariant store = frame::declaredStore(box);
        if (!store.isValid()) {
            faults << describe(box) + QStringLiteral(" says neither the column it stores into nor that it stores no text");
            continue;
        }
        const QString column = store.toString();
        if (column.isEmpty()) continue;
        const int width = declaredWidth(column);
        if (width < 0) {
            faults << describe(box) + QStringLiteral(" stores into %1, which the schema does not declare").arg(column);
            continue;
        }
        if (width == 0) continue;
        const int held = heldWidth(box, width);
        // A box may hold less (its screen keeps an identity number to 15), never more.
        if (held <= 0 || held > width)
            faults << describe(box) + QStringLiteral(" holds %1 characters; %2 is declared %3 wide").arg(held).arg(column).arg(width);
        // A stored text longer than the column (an older release's) is shown whole, so that a
        // save writes it back as it was; a screen's own shorter limit holds it to that.
        const auto *line = qobject_cast<QLineEdit *>(box);
        if (const auto *combo = qobject_cast<QComboBox *>(box)) line = combo->lineEdit();
        if (line && line->maxLength() < width) continue;
        const auto [shown, afterKey] = shownOfLongerText(box, width);
        if (shown != width + 60 || afterKey != shown)
            faults << describe(box) + QStringLiteral(" shows %1 characters of a stored text of %2 (%3 declared %4 wide), then holds %5 after one more is put in")
                                          .arg(shown).arg(width + 60).arg(column).arg(width).arg(afterKey);
    }
    return faults + gridFaultsOf(window);
}

// Whether a box holds a whole number: a count or a whole amount.
bool holdsWholeNumber(const QLineEdit *box) {
    const frame::Kind kind = frame::kindOf(box);
    return kind == frame::Kind::Count || kind == frame::Kind::WholeAmount;
}

// What the box shows once `text` is typed over it with the keys; the box then holds what it held.
QString typedOver(QLineEdit *box, const QString &text) {
    const QString before = box->text();
    box->selectAll();
    QTest::keyClicks(box, text);
    const QString shown = box->text();
    box->setText(before);
    return shown;
}

// A number typed with the keys into a box of a whole number that takes "15" so typed, each with a
// mark whose dropping would change the digits after it ("1.5", "1,5", "-5" and "1.2.5" would be 15,
// 15, 5 and 125): what is wrong, or nothing when the box shows what was typed and its reading
// refuses it in words that name the box and say why. A box its screen keeps from every key for
// now (a discount with no charges to take it off) drops no key of a number.
QString markFault(QLineEdit *box, const QString &caption) {
    if (typedOver(box, QStringLiteral("15")) != QLatin1String("15")) return {};
    static const std::pair<QLatin1String, QLatin1String> typings[] = {
        {QLatin1String("1.5"), QLatin1String("whole")},
        {QLatin1String("1,5"), QLatin1String("not a number")},
        {QLatin1String("-5"), QLatin1String("below 0")},
        {QLatin1String("1.2.5"), QLatin1String("not a number")},
    };
    for (const auto &[typed, why] : typings) {
        const QString shown = typedOver(box, typed);
        const QString refusal = frame::kindOf(box) == frame::Kind::Count ? frame::readCount(shown, caption).refusal.text
                                                                          : frame::readAmount(frame::kindOf(box), shown, caption).refusal.text;
        if (shown != typed) return QStringLiteral("shows \"%1\" for %2 typed").arg(shown, typed);
        if (!refusal.startsWith(caption + u':') || !refusal.contains(why)) return QStringLiteral("reads %1 as \"%2\"").arg(typed, refusal);
    }
    return {};
}

// Every box and grid cell of a whole number that a person types in keeps the point, comma and minus
// typed into it, and its reading refuses them: a key dropped would change what the digits after it
// are worth.
QStringList markFaultsOf(QWidget *window) {
    QStringList faults;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (box->isReadOnly() || !box->isEnabled() || !holdsWholeNumber(box) || qobject_cast<QAbstractSpinBox *>(box->parentWidget())) continue;
        const QString caption = box->accessibleName().isEmpty() ? box->objectName() : box->accessibleName();
        if (const QString fault = markFault(box, caption); !fault.isEmpty()) faults << describe(box) + u' ' + fault;
    }
    for (QAbstractItemView *grid : window->findChildren<QAbstractItemView *>()) {
        for (int c : frame::declaredCellColumns(grid)) {
            QStandardItemModel scratch(1, 1);
            scratch.setData(scratch.index(0, 0), QString());
            QAbstractItemDelegate *delegate = grid->itemDelegateForColumn(c);
            std::unique_ptr<QWidget> editor(delegate ? delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), scratch.index(0, 0)) : nullptr);
            auto *line = qobject_cast<QLineEdit *>(editor.get());
            if (!line || !holdsWholeNumber(line)) continue;
            if (const QString fault = markFault(line, QStringLiteral("Cell")); !fault.isEmpty())
                faults << describe(grid) + QStringLiteral(" column %1's editor ").arg(c) + fault;
        }
    }
    return faults;
}

}  // namespace

class TestScreenWidths : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;

private slots:
    void initTestCase() {
        testsupport::registerAllModules();
        frame::clearDailyJobs();
        testdb::fresh();
        stafftest::seedMasters();
        m_ws.emplace();
        // The login window is checked before it is used.
        m_ws->setDatabaseUpdate([](db::Connection &) {});
        m_ws->start();
        const QStringList loginFaults = faultsOf(m_ws->main());
        QVERIFY2(loginFaults.isEmpty(), qPrintable(QStringLiteral("login:\n  ") + loginFaults.join(QStringLiteral("\n  "))));
        m_ws->closeMainWindow();
        m_ws.reset();
        m_ws.emplace();
        testsupport::signInHoldingEveryRight(*m_ws);
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
    }

    void cleanupTestCase() {
        m_ws.reset();
        frame::clearDailyJobs();
    }

    void everyBoxSaysWhereItsTextGoes_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("frmMD") << QString();
        for (const QString &name : frame::Modules::instance().screenNames()) QTest::newRow(qPrintable(name)) << name;
    }
    void everyBoxSaysWhereItsTextGoes() {
        QFETCH(QString, screen);
        QWidget *window = m_ws->main();
        std::unique_ptr<QWidget> made;  // a screen made for the test, deleted after it
        if (!screen.isEmpty()) {
            const QWidgetList before = QApplication::topLevelWidgets();
            window = frame::Modules::instance().makeScreen(screen);
            // A name that runs a report or a job shows no screen of its own.
            if (!window) QSKIP("makes no screen");
            if (!window->parentWidget() && !before.contains(window)) made.reset(window);
        }
        const QStringList faults = faultsOf(window) + markFaultsOf(window);
        made.reset();
        testsupport::closeEveryScreen(*m_ws);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1:\n  ").arg(screen.isEmpty() ? QStringLiteral("frmMD") : screen) +
                                              faults.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TestScreenWidths)
#include "tst_screenwidths.moc"
