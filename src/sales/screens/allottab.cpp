/*
 * Builds a tab with two lists that follow one chosen generic name: the items carrying it in MSGL,
 * and the items outside it that match a search in MSPrd. A choice in Combo1 runs Combo1_Click,
 * which reloads both lists, while Assign stores the name on the current MSPrd row and then reloads
 * MSGL. The constructor loads nothing, so the names stay empty until ListGenName runs. The
 * handlers reach the store inside frame::guard.
 */
#include "sales/screens/allottab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"
#include "sales/screens/genericgrids.h"
#include "sales/storedcolumns.h"

namespace sales {

namespace {

// Drops the characters typed into a pick list, so that a letter never jumps to another entry;
// the arrow keys and the mouse still choose.
class DropTypedCharacters : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the key press. Keys whose text is empty or a control character, such
    // as the arrows, Enter and Tab, pass; a space counts as printable and is dropped as well.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const QString text = static_cast<QKeyEvent *>(event)->text();
        return !text.isEmpty() && text.at(0).isPrint();
    }
};

}  // namespace

AllotTab::AllotTab(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AllotTab"));
    frame::Form form(this);
    Combo1 = form.comboBox("Combo1", "G.Name:");
    Combo1->setEditable(false);  // a name is chosen from the list, never typed
    // The filter is a child of Combo1, so it lives as long as the box it watches.
    Combo1->installEventFilter(new DropTypedCharacters(Combo1));
    Text4 = form.lineEdit("Text4", "Search:");
    frame::storesNoText({Text4});
    MSGL = form.listGrid(QStringLiteral("MSGL"), QStringLiteral("Items of the generic name"));
    QGroupBox *searchBy = form.frame("Frame2", QStringLiteral("Search by:"));
    frame::Form inSearchBy = form.within(searchBy);
    Option1 = inSearchBy.option("Option1", QStringLiteral("Code"));
    Option2 = inSearchBy.option("Option2", QStringLiteral("Item Name"));
    Option2->setChecked(true);
    Text5 = form.lineEdit("Text5", frame::Caption::unlabelled(QStringLiteral("Item search")));
    frame::storesNoText({Text5});
    MSPrd = form.listGrid(QStringLiteral("MSPrd"), QStringLiteral("Items"));
    Label11 = form.label("Label11", QStringLiteral("Records: 0"));
    Command5 = form.button("Command5", QStringLiteral("Add"));

    auto *nameRow = new QFormLayout;
    frame::Form::addRow(nameRow, Combo1);
    frame::Form::addRow(nameRow, Text4);
    auto *left = new QVBoxLayout;
    left->addLayout(nameRow);
    left->addWidget(MSGL, 1);
    auto *byLayout = new QHBoxLayout(searchBy);
    byLayout->addWidget(Option1);
    byLayout->addWidget(Option2);
    byLayout->addWidget(Text5, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(searchBy);
    right->addWidget(MSPrd, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Label11);
    bottom->addStretch();
    bottom->addWidget(Command5);
    right->addLayout(bottom);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 3);

    // Filling the box moves its index too; m_filling holds those signals back, so ListGenName
    // loads the lists once, after the fill.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) Combo1_Click();
    });
    connect(Text4, &QLineEdit::textChanged, this, &AllotTab::Text4_Change);
    connect(Text5, &QLineEdit::textChanged, this, [this] { frame::guard([this] { ListItems(); }); });
    connect(MSPrd, &QTableWidget::cellDoubleClicked, this, &AllotTab::Assign);
    connect(Command5, &QPushButton::clicked, this, &AllotTab::Assign);
}

// The number is read out of the entry's text, so the entries must keep the form that FillCombo
// gives them.
qint64 AllotTab::chosenGeneric() const { return Combo1->currentIndex() < 0 ? 0 : frame::ComboCode(Combo1->currentText()); }

void AllotTab::ListGenName(const QString &filter) {
    {
        // The rollback ends with this block, so m_filling has its former value again before
        // Combo1_Click runs, and also when the query throws.
        const QScopedValueRollback<bool> filling(m_filling, true);
        Combo1->clear();  // refilled whole, so that a search narrows the list
        frame::FillCombo(GenericNameStore::names(filter), Combo1, true, false);
    }
    // Called by hand because the index signals were held back. If the fill leaves no name chosen,
    // both lists are emptied.
    Combo1_Click();
}

void AllotTab::Combo1_Click() {
    frame::guard([this] {
        clearGrid(MSPrd);
        ListItems();
        ListItemsShort();
    });
}

// Searches from the third character on: "ab" does nothing, "abc" narrows the names. Shortening the
// text below that leaves the last list in place.
void AllotTab::Text4_Change() {
    const QString text = Text4->text().trimmed();
    if (text.size() <= 2) return;
    frame::guard([&] { ListGenName(text); });
}

void AllotTab::ListItems() {
    const qint64 gid = chosenGeneric();
    if (gid == 0) {
        clearGrid(MSPrd);
    } else {
        // The option is read at the moment of the search; it has no handler of its own, so a
        // changed option counts from the next search on.
        const ItemSearchBy by = Option1->isChecked() ? ItemSearchBy::Code : ItemSearchBy::Name;
        frame::FillGrid(GenericNameStore::itemsOutside(gid, by, Text5->text()), MSPrd);
        MSPrd->setColWidth(1, 1200);
        MSPrd->setColWidth(2, 4000);
        MSPrd->setColWidth(3, 800);
    }
    // The heading row is not a record: 4 rows show as 3.
    Label11->setText(QStringLiteral("Records : ") + QString::number(MSPrd->Rows() - 1));
}

void AllotTab::ListItemsShort() {
    const qint64 gid = chosenGeneric();
    if (gid == 0) {
        clearGrid(MSGL);
        return;
    }
    frame::FillGrid(GenericNameStore::itemsOf(gid), MSGL);
    MSGL->setColWidth(1, 1200);
    MSGL->setColWidth(2, 4000);
}

void AllotTab::Assign() {
    const int row = MSPrd->Row();
    const qint64 gid = chosenGeneric();
    // Row 0 holds the headings, and an empty list has no row to give.
    if (row < 1 || row >= MSPrd->Rows() || gid == 0) return;
    frame::guard([&] {
        if (const std::optional<frame::Refusal> refused =
                m_store.assign(MSPrd->TextMatrix(row, 1), gid, frame::entryName(Combo1->currentText()), MSPrd->TextMatrix(row, 2))) {
            // The item or the name was deleted at another desk: both lists as stored now.
            ListGenName(Text4->text().trimmed().size() > 2 ? Text4->text().trimmed() : QString());
            // Shown after the reload, so the lists behind the message are already the stored ones.
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            return;
        }
        // The row stays in MSPrd with its new number in column 3, so the clerk keeps the place in
        // the search; the next search reads the list anew.
        MSPrd->setTextMatrix(row, 3, QString::number(gid));
        ListItemsShort();
    });
}

}  // namespace sales
