/*
 * Puts the consultation lines of a visit on a typed line model with a grid view over it, and turns
 * the model's changes into signals for the screen. load() copies the visit's lines into charge
 * lines. A discount accepted on the grid comes back as a replaced line and leaves as discountTyped
 * with the line's head, while a change of the lines sends the new total. Nothing is stored here.
 */
#include "reception/screens/consultationgrid.h"

#include "frame/widgets/gridview.h"

namespace reception {

namespace {

QList<ChargeColumn> consultationColumns() {
    // The columns of width 0 carry the account and the session without showing them.
    return {frame::fieldColumn("ACTNo", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::account),
            frame::fieldColumn("AccTitle", 5100, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::details),
            priceColumn(QStringLiteral("Price"), 1140),
            editableDiscountColumn(QStringLiteral("Disc"), 1035, QStringLiteral("Extra Large Discount."), QStringLiteral("Extra L Disc")),
            netColumn(QStringLiteral("Net"), 1290),
            frame::fieldColumn("SnID", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::session)};
}

}  // namespace

ConsultationGrid::ConsultationGrid(QWidget *parent)
    : QObject(parent), m_lines(consultationColumns(), {.code = &ChargeLine::details}), m_view(new frame::GridView(parent)) {
    m_view->setObjectName(QStringLiteral("DGAcc"));
    m_view->setAccessibleName(QStringLiteral("Consultation lines"));
    m_lines.setOrder(frame::LinesModel::Order::NewestBelow);
    m_lines.setMinimumRows(0);
    // The session is compared when the lock is asked for, so setOpenSession() takes effect on
    // lines already loaded.
    m_lines.setLocked([this](const ChargeLine &line) { return line.session != m_openSession; });
    m_view->setModel(&m_lines);
    m_view->setColWidths(m_lines);
    // Discounts stay shut until the screen allows them.
    setEditingAllowed(false);
    connect(&m_lines, &frame::LinesModel::lineReplaced, this, [this](int number) {
        const ChargeLine &line = m_lines.line(number);
        // The account sent here is the head that load() put into the line, so the screen finds its
        // own work line by it.
        Q_EMIT discountTyped(line.account, line.discount);
    });
    connect(&m_lines, &frame::LinesModel::linesChanged, this, [this] { Q_EMIT totalChanged(total()); });
}

void ConsultationGrid::load(const QList<ConsultationLine> &lines) {
    std::vector<ChargeLine> shown;
    shown.reserve(std::size_t(lines.size()));
    for (const ConsultationLine &line : lines)
        shown.push_back({.account = line.head, .details = line.title, .price = line.price, .discount = line.discount,
                         .session = line.session, .stored = true});
    m_lines.setLines(std::move(shown));
}

int ConsultationGrid::firstSession() const { return m_lines.lineCount() == 0 ? 0 : m_lines.line(1).session; }

db::Money ConsultationGrid::total() const { return chargeTotal(m_lines); }

void ConsultationGrid::setEditingAllowed(bool allowed) { m_view->setCellsEditable(allowed); }

void ConsultationGrid::commitPending() { m_view->commitEdit(); }

}  // namespace reception
