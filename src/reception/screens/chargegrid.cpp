/*
 * Shows charge lines read from a statement in a table widget and takes discounts by raw key
 * presses, without a cell editor. The cells hold the data: price, discount, session and net are
 * parsed back from their text by the column roles, so setColumns() must come before load(). A
 * discount being typed lives in a pending row, a pending text and the kept old text until
 * commitPending() accepts or refuses it. Enter, a move to another row and the loss of focus all
 * end there, and an accepted discount passes through storeDiscount before the new total is
 * announced.
 */
#include "reception/screens/chargegrid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "frame/data/dataaccess.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "platform/ui/ui.h"

namespace reception {

ChargeGrid::ChargeGrid(const QString &objectName, QWidget *parent) : QTableWidget(parent) {
    setObjectName(objectName);
    setAccessibleName(objectName);
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // keys are taken here, not by an editor
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    // Moving sideways within the pending row keeps the edit open; leaving that row commits it.
    // After Enter the pending row is already -1, so this does not commit a second time.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int, int, int previousRow, int) {
        if (previousRow >= 0 && previousRow == m_pendingRow) commitPending();
    });
}

void ChargeGrid::setColumns(const QList<Column> &columns, Roles roles) {
    m_columns = columns;
    m_roles = roles;
    setColumnCount(int(columns.size()));
    QStringList headers;
    for (const Column &c : columns) headers << c.name;
    setHorizontalHeaderLabels(headers);
    for (int i = 0; i < columns.size(); ++i) {
        setColumnHidden(i, columns[i].twips == 0);
        if (columns[i].twips) setColumnWidth(i, frame::FlexGrid::twipsToPixels(columns[i].twips, this));
    }
}

void ChargeGrid::setRefusal(const QString &text, const QString &title) {
    m_refusalText = text;
    m_refusalTitle = title;
}

void ChargeGrid::setCell(int row, int column, const QString &text) {
    auto *item = new QTableWidgetItem(text);
    if (m_columns.value(column).amount) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Set after the amount alignment, so a column marked both amount and centred ends up centred.
    if (m_columns.value(column).centred) item->setTextAlignment(Qt::AlignCenter);
    setItem(row, column, item);
}

QString ChargeGrid::moneyText(int column, db::Money amount) const {
    // A centred discount is typed in whole units and shown so in its narrow column.
    return m_columns.value(column).centred ? amount.toString(0) : amount.toString();
}

void ChargeGrid::load(const db::Statement &statement) {
    // Forgotten before the rows go, so a half-typed discount is dropped and never lands on a line
    // of the new list that has the same row number.
    m_pendingRow = -1;
    setRowCount(0);
    db::Result r = db::mainConnection().query(statement);
    int row = 0;
    while (r.next()) {
        insertRow(row);
        for (int c = 0; c < m_columns.size(); ++c) {
            const bool amount = m_columns[c].amount || m_columns[c].centred;
            setCell(row, c, amount ? moneyText(c, db::Money::fromVariant(r.value(c))) : frame::valueText(r.value(c)));
        }
        ++row;
    }
    emit totalChanged(total());
}

// A cell without an item reads as blank text, which the callers turn into a number or an amount.
QString ChargeGrid::value(int row, int column) const {
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

// Adds up the net as shown, so the sum follows the text in the cells and not the statement's
// values.
db::Money ChargeGrid::total() const {
    db::Money sum;
    for (int row = 0; row < rowCount(); ++row) sum += db::Money::fromString(value(row, m_roles.net));
    return sum;
}

bool ChargeGrid::lineEditable(int row) const {
    return m_editing && row >= 0 && (!m_lockOtherSessions || value(row, m_roles.session).toInt() == m_openSession);
}

void ChargeGrid::keyPressEvent(QKeyEvent *event) {
    const int row = currentRow();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        commitPending();
        if (row + 1 < rowCount()) setCurrentCell(row + 1, currentColumn());
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Left ||
        event->key() == Qt::Key_Right || event->key() == Qt::Key_Tab) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && typed.at(0).isDigit();
    const bool backspace = event->key() == Qt::Key_Backspace;
    if (currentColumn() != m_roles.discount || !(digit || backspace) || !lineEditable(row)) return;  // dropped
    // The first key on a line starts from an empty text and does not append to the shown discount:
    // on a cell showing 50, typing 7 then 5 gives 75. Backspace as the first key blanks the cell,
    // and committing that stores a discount of zero.
    if (m_pendingRow != row) {
        m_pendingRow = row;
        m_keptDiscount = value(row, m_roles.discount);
        m_pendingText.clear();
    }
    if (backspace)
        m_pendingText.chop(1);
    else
        m_pendingText += typed;
    setCell(row, m_roles.discount, m_pendingText);
}

void ChargeGrid::commitPending() {
    const int row = m_pendingRow;
    if (row < 0 || row >= rowCount()) return;
    // Cleared before the message below can take the focus: focusOutEvent() then calls in here
    // again and finds nothing pending.
    m_pendingRow = -1;
    const db::Money price = db::Money::fromString(value(row, m_roles.price));
    const db::Money discount = db::Money::fromString(m_pendingText.isEmpty() ? QStringLiteral("0") : m_pendingText);
    // A discount equal to the price passes and leaves a net of zero. With a price of 500, 120
    // gives a net of 380, while 600 puts the kept text back and neither stores nor announces
    // anything.
    if (discount > price) {
        setCell(row, m_roles.discount, m_keptDiscount);
        ui::message(m_refusalText, m_refusalTitle, ui::Icon::Critical);
        return;
    }
    setCell(row, m_roles.discount, moneyText(m_roles.discount, discount));
    setCell(row, m_roles.net, moneyText(m_roles.net, price - discount));
    if (storeDiscount) storeDiscount(row, discount);
    emit totalChanged(total());
}

void ChargeGrid::focusOutEvent(QFocusEvent *event) {
    commitPending();
    QTableWidget::focusOutEvent(event);
}

}  // namespace reception
