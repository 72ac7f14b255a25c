/*
 * Provides building blocks for the item card screens: product type options, readers for combo box
 * entries, grid column widths, a complete list tab and arrow-key movement between boxes.
 * ItemListTab contains a TypeOptions and, as its friend, connects directly to its radio buttons.
 * Building the tab connects none of its filters to a reload; that takes a call to whenChanged.
 * Both classes hold plain pointers, so a copy refers to the same widgets.
 */
#include "stores/screens/cardparts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QRegularExpression>

#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "stores/storedcolumns.h"

namespace stores {

// The null checks let a default-constructed object answer All. With options built, All is the
// answer whenever neither of the other two is checked.
ProductType TypeOptions::type() const {
    if (general && general->isChecked()) return ProductType::General;
    if (sehatCard && sehatCard->isChecked()) return ProductType::SehatCard;
    return ProductType::All;
}

TypeOptions::TypeOptions(frame::Form form, const QString &frameName, const QString &caption, const QStringList &names,
                         const QString &markerName) {
    box = form.frame(frameName, caption);
    frame::Form inner = form.within(box);
    auto *row = new QHBoxLayout(box);
    // Three names put "All" first and shift the others by one: General is then names[1] and Sehat
    // Card names[2], while with two names they are names[0] and names[1]. At least two names are
    // needed.
    const bool withAll = names.size() == 3;
    if (withAll) all = inner.option(names[0], QStringLiteral("All"));
    general = inner.option(names[withAll ? 1 : 0], QStringLiteral("General"));
    sehatCard = inner.option(names[withAll ? 2 : 1], QStringLiteral("Sehat Card"));
    for (QRadioButton *o : {all, general, sehatCard})
        if (o) row->addWidget(o);
    (withAll ? all : general)->setChecked(true);
    QLabel *marker = inner.label(markerName, QStringLiteral("SC"), QStringLiteral("Sehat Card item"));
    marker->setStyleSheet(QStringLiteral("QLabel { background: #1b7f3b; color: white; font-weight: bold; padding: 1px 6px; }"));
    // The option checked at the start is never Sehat Card, so the marker begins hidden. Afterwards
    // the toggled signal keeps it in step, whether the option changes by a click or through
    // choose().
    marker->setVisible(false);
    row->addWidget(marker);
    row->addStretch();
    QObject::connect(sehatCard, &QRadioButton::toggled, marker, &QLabel::setVisible);
}

void TypeOptions::choose(ProductType type) {
    switch (type) {
    case ProductType::General: general->setChecked(true); break;
    case ProductType::SehatCard: sehatCard->setChecked(true); break;
    case ProductType::All:
        // Without an "All" button the present choice stays as it is.
        if (all) all->setChecked(true);
        break;
    }
}

// Leaves the "All" button alone. The other two pointers are used unchecked, so the options must
// have been built first.
void TypeOptions::setEnabled(bool enabled) {
    general->setEnabled(enabled);
    sehatCard->setEnabled(enabled);
}

void TypeOptions::addTo(QBoxLayout *layout) const { layout->addWidget(box); }

void TypeOptions::addTo(QFormLayout *layout) const { layout->addRow(box); }

std::optional<int> companyOf(const QString &entry) {
    // Tested before the code is read, so that a blank entry stays distinct from any number
    // ComboCode returns.
    if (entry.trimmed().isEmpty()) return std::nullopt;
    return int(frame::ComboCode(entry));
}

std::optional<int> companyOfNameEntry(const QString &entry) {
    // Anchored to the end of the text, so digits inside a name are passed over: "Medico 24
    // 12" gives 12. The expression is built once and kept.
    static const QRegularExpression lastNumber(QStringLiteral("(-?\\d+)\\s*$"));
    const QRegularExpressionMatch m = lastNumber.match(entry);
    if (!m.hasMatch() || m.captured(1).toInt() == -1) return std::nullopt;
    return m.captured(1).toInt();
}

QString companyNameOf(const QString &entry) {
    // The number decides, not the name: "All      -1" and an entry with no number at its end both
    // read as "All".
    if (!companyOfNameEntry(entry)) return QStringLiteral("All");
    return entry.section(frame::EntrySeparator, 0, 0).trimmed();
}

void setColumnWidths(frame::FlexGrid *grid, const QList<int> &twips) {
    // The grid's column 0 is its hidden counter; the widths are those of the statement's columns.
    grid->setColWidth(0, 0);
    // The first width goes to column 1, and the loop stops when widths or columns run out: a grid
    // of 4 columns takes only three widths.
    for (int i = 0; i < twips.size() && i + 1 < grid->Cols(); ++i) grid->setColWidth(i + 1, twips[i]);
}

ItemListTab::ItemListTab(QTabWidget *tabs, const QString &caption, const QString &filterName, const QString &filterCaption,
                         const QList<QPair<QString, QString>> &buttonTexts) {
    QWidget *page = frame::Form::tab(tabs, caption);
    frame::Form form(page);
    filter = form.comboBox(filterName, filterCaption);
    search = form.lineEdit(QStringLiteral("txtListSearch"), "Item Name:");
    frame::storesNoText({search});
    types = TypeOptions(form, QStringLiteral("fraListType"), QStringLiteral("Product Type"),
                        {QStringLiteral("optListAll"), QStringLiteral("optListGeneral"), QStringLiteral("optListSehatCard")},
                        QStringLiteral("imgListSehatCard"));
    grid = form.grid(QStringLiteral("grdList"), frame::Caption::unlabelled(QStringLiteral("Stock Items")));
    filtered = form.label(QStringLiteral("lblFiltered"), QStringLiteral("Filtered Items : 0"));
    for (const auto &[name, text] : buttonTexts) buttons << form.button(name, text);

    auto *filters = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{frame::Form::captionLabel(filter), filter, frame::Form::captionLabel(search), search})
        filters->addWidget(w);
    types.addTo(filters);
    auto *row = new QHBoxLayout;
    row->addWidget(filtered);
    row->addStretch();
    for (QPushButton *b : buttons) row->addWidget(b);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(filters);
    layout->addWidget(grid, 1);
    layout->addLayout(row);
}

// Best called after the filter list is first filled, since adding the first entry to an empty
// combo box changes its index and would already run the reload. The connections end when context
// is destroyed.
void ItemListTab::whenChanged(QObject *context, const std::function<void()> &reload) const {
    const auto guarded = [reload] { frame::guard(reload); };
    QObject::connect(filter, &QComboBox::currentIndexChanged, context, guarded);
    QObject::connect(search, &QLineEdit::textChanged, context, guarded);
    for (QRadioButton *o : {types.all, types.general, types.sehatCard})
        QObject::connect(o, &QRadioButton::toggled, context, [guarded](bool on) {
            // Changing the type toggles two buttons, one off and one on; reacting only to the one
            // switched on runs the reload once.
            if (on) guarded();
        });
}

bool walkEntryBoxes(const QList<QLineEdit *> &order, QObject *watched, int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    // An object that is not a line edit casts to null, which is not found in the list, so its key
    // is left to the caller.
    const int at = order.indexOf(qobject_cast<QLineEdit *>(watched));
    if (at < 0) return false;
    const int to = at + (key == Qt::Key_Down ? 1 : -1);
    // At either end the focus stays put, yet the key still counts as handled: with three boxes,
    // Down in the last gives 3, which is outside the list.
    if (to >= 0 && to < order.size()) order[to]->setFocus();
    return true;
}

}  // namespace stores
