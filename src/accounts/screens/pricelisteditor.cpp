#include "accounts/screens/pricelisteditor.h"

#include <QCheckBox>
#include <QLineEdit>

#include "frame/core/rights.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/numberboxwatch.h"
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
                                 std::function<int()> title, std::function<QString()> titleName)
    : m_store(list), m_c(controls), m_rules(rules), m_title(std::move(title)), m_titleName(std::move(titleName)) {
    frame::watchNumberBox(m_c.id, m_item);
}

void PriceListEditor::offerNew(qint64 number) {
    m_editing = false;
    frame::setNumberBox(m_c.id, QString::number(number));
    m_item.offer({title(), number});
}

void PriceListEditor::list() {
    // An item loaded is its title's: another title picked, the boxes offer a new item of the title
    // shown (what Save then adds), never a number naming none there. A number typed under one
    // title names the item under the title picked now.
    const frame::RecordRead &loaded = m_item.read();
    if (loaded.wasFound() && loaded.shape().params.value(0).toInt() != title() &&
        m_c.id->text().trimmed().toLongLong() == loaded.shape().params.value(1).toLongLong())
        offerNew(m_store.nextNumber());
    frame::FillGrid(m_store.items(title()), m_c.grid);
    m_c.grid->setColWidth(ItemColumn::ItemName, 4500);
}

void PriceListEditor::loadSelected() {
    if (!hasRight(Right::AccountsEdit)) return;
    const int row = m_c.grid->Row();
    if (row < 1 || row >= m_c.grid->Rows()) return;
    frame::guard([&] {
        // Deleted since the list was read: the list shows what is left.
        if (!load(m_c.grid->TextMatrix(row, ItemColumn::ItemNo).toLongLong(), m_c.grid->TextMatrix(row, ItemColumn::ItemName))) list();
    });
}

// The item into the boxes as stored now, its read kept first for the save to compare; false
// when the title has no such item.
bool PriceListEditor::load(qint64 number, const QString &shownName) {
    frame::RecordRead read = frame::RecordRead::of(m_store.itemRecord(title(), number, shownName));
    const std::optional<PriceItem> stored = m_store.item(title(), number);
    if (!stored) return false;
    m_item.loaded(std::move(read));
    frame::setNumberBox(m_c.id, QString::number(number));
    m_c.name->setText(stored->name);
    frame::showAmount(m_c.charges, stored->amount);
    if (m_c.editable) m_c.editable->setChecked(stored->editable);
    m_editing = true;
    return true;
}

// After a refused save: the item as another desk left it (or the one made anew under its
// number), or the boxes of a new item when it is gone.
void PriceListEditor::showStored(qint64 number) {
    const std::optional<PriceItem> now = m_store.item(title(), number);  // its name first
    if (!now || !load(number, now->name)) {
        offerNew(m_store.nextNumber());
        m_c.name->clear();
        m_c.charges->setText(QStringLiteral("0"));
        if (m_c.editable) m_c.editable->setChecked(false);
    }
    list();
}

bool PriceListEditor::checked() {
    if (title() == 0) {
        ui::message(QStringLiteral("Account head is not available. Please enter correct account head."), QStringLiteral("Accounts"));
        m_c.titleFocus->setFocus();
        return false;
    }
    if (!m_editing) offerNew(m_store.nextNumber());
    if (m_c.name->text().trimmed().isEmpty()) {
        ui::message(m_rules.nameMissingText, m_rules.nameMissingTitle);
        m_c.name->setFocus();
        return false;
    }
    if (m_c.charges->text().trimmed().isEmpty() && m_rules.zeroPriceAllowed) {
        ui::message(QStringLiteral("Enter amount in the Box please"), AmountTitle);
        m_c.charges->setFocus();
        return false;
    }
    if (!m_rules.zeroPriceAllowed && frame::amountIn(m_c.charges) <= db::Money()) {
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
        const qint64 number = frame::countIn(m_c.id);
        const db::Money charges = frame::amountIn(m_c.charges);
        const frame::MasterTarget at = m_item.target({title(), number});
        const PriceItem item{title(), number, m_c.name->text(), charges,
                             m_c.editable && m_c.editable->isChecked(), at.read, m_titleName(), at.offered};
        const frame::SaveOutcome<qint64> saved = m_store.save(item, !m_editing);
        if (const frame::Refusal *refused = saved.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            return showStored(number);
        }
        frame::setNumberBox(m_c.id, QString::number(*saved.saved()));
        // A second Save updates the item just saved instead of adding a copy of it, and compares
        // with what this one wrote.
        m_editing = true;
        m_item.loaded(frame::RecordRead::of(m_store.itemRecord(title(), *saved.saved(), item.name)));
        list();
    });
}

void PriceListEditor::remove() {
    if (!hasRight(Right::AccountsDelete)) return;
    frame::guard([&] {
        const qint64 number = frame::countIn(m_c.id);
        // The item read, or the one standing under a number typed; a number offered for a new item
        // names none, whoever saved under it since: as no item.
        const std::optional<frame::Shown> shown = m_item.toDelete({title(), number});
        if (!shown || !m_store.exists(title(), number)) {
            ui::message(QStringLiteral("Enter a valid ExpHead  please"), QStringLiteral("ExpHead"));
            m_c.missingFocus->setFocus();
            return;
        }
        if (m_store.inUse(title(), number)) {
            ui::message(ItemInUseText, QStringLiteral("Exp Head"));
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("do you want to delete the selected Exp Head?"), QStringLiteral("Delete")) != ui::Answer::Yes) return;
        // Counted again with the item held: a charge saved since the question keeps it.
        const frame::MasterRemoval removal = m_store.remove(title(), number, *shown);
        if (removal.refusal) ui::message(removal.refusal->text, removal.refusal->title);
        else if (!removal.removed) ui::message(frame::deletedMeanwhileText(removal.shownRecordName), QStringLiteral("ExpHead"));
        list();
    });
}

}  // namespace accounts
