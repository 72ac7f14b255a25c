#include "accounts/screens/pricelisteditor.h"

#include <QCheckBox>
#include <QLineEdit>

#include "frame/core/rights.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "platform/ui/ui.h"

namespace accounts {

using frame::Right;
using frame::hasRight;

namespace {

// Columns of the item grid after the hidden counter.
struct ItemColumn {
    enum { TitleNo = 1, ItemNo, ItemName, Price, Editable };
};

const QString AmountTitle = QStringLiteral("Amount");

}  // namespace

PriceListEditor::PriceListEditor(PriceList list, const PriceListControls &controls, const PriceListRules &rules,
                                 std::function<int()> title)
    : m_store(list), m_c(controls), m_rules(rules), m_title(std::move(title)) {}

void PriceListEditor::list() {
    frame::FillGrid(m_store.items(title()), m_c.grid);
    m_c.grid->setColWidth(ItemColumn::ItemName, 4500);
}

void PriceListEditor::loadSelected() {
    if (!hasRight(Right::AccountsEdit)) return;
    const int row = m_c.grid->Row();
    if (row < 1 || row >= m_c.grid->Rows()) return;
    m_c.id->setText(m_c.grid->TextMatrix(row, ItemColumn::ItemNo));
    m_c.name->setText(m_c.grid->TextMatrix(row, ItemColumn::ItemName));
    m_c.charges->setText(m_c.grid->TextMatrix(row, ItemColumn::Price));
    if (m_c.editable) m_c.editable->setChecked(m_c.grid->TextMatrix(row, ItemColumn::Editable).toInt() == 1);
    m_editing = true;
}

bool PriceListEditor::checked() {
    if (title() == 0) {
        ui::message(QStringLiteral("Account head is not available. Please enter correct account head."), QStringLiteral("Accounts"));
        m_c.titleFocus->setFocus();
        return false;
    }
    if (!m_editing) m_c.id->setText(QString::number(m_store.nextNumber()));
    if (m_c.name->text().trimmed().isEmpty()) {
        ui::message(m_rules.nameMissingText, m_rules.nameMissingTitle);
        m_c.name->setFocus();
        return false;
    }
    const QString charges = m_c.charges->text().trimmed();
    if (charges.isEmpty() && m_rules.zeroPriceAllowed) {
        ui::message(QStringLiteral("Enter amount in the Box please"), AmountTitle);
        m_c.charges->setFocus();
        return false;
    }
    if (!m_rules.zeroPriceAllowed && db::Money::fromString(charges) <= db::Money()) {
        ui::message(QStringLiteral("Enter the Box please"), AmountTitle);
        m_c.charges->setFocus();
        return false;
    }
    return true;
}

void PriceListEditor::save() {
    if (!hasRight(Right::AccountsSave)) return;
    frame::guard([&] {
        if (!checked()) return;
        const PriceItem item{title(), m_c.id->text().toLongLong(), m_c.name->text(),
                             db::Money::fromString(m_c.charges->text().trimmed()), m_c.editable && m_c.editable->isChecked()};
        m_c.id->setText(QString::number(m_store.save(item, !m_editing)));
        // A second Save updates the item just saved instead of adding a copy of it.
        m_editing = true;
        list();
    });
}

void PriceListEditor::remove() {
    if (!hasRight(Right::AccountsDelete)) return;
    frame::guard([&] {
        const qint64 number = m_c.id->text().toLongLong();
        if (!m_store.exists(title(), number)) {
            ui::message(QStringLiteral("Enter a valid ExpHead  please"), QStringLiteral("ExpHead"));
            m_c.missingFocus->setFocus();
            return;
        }
        if (m_store.inUse(title(), number)) {
            ui::message(QStringLiteral("Exp Head Can not be deleted. Some records are attached to the Exp Head."), QStringLiteral("Exp Head"));
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("do you want to delete the selected Exp Head?"), QStringLiteral("Delete")) != ui::Answer::Yes) return;
        m_store.remove(title(), number);
        list();
    });
}

}  // namespace accounts
