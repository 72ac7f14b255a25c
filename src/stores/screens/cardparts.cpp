#include "stores/screens/cardparts.h"

#include <QComboBox>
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

namespace stores {

ProductType TypeOptions::type() const {
    if (general && general->isChecked()) return ProductType::General;
    if (sehatCard && sehatCard->isChecked()) return ProductType::SehatCard;
    return ProductType::All;
}

TypeOptions makeTypeOptions(frame::Form form, const QString &frameName, const QString &caption, const QStringList &names,
                            const QString &markerName) {
    TypeOptions t;
    QGroupBox *box = form.frame(frameName, caption);
    frame::Form inner = form.within(box);
    auto *row = new QHBoxLayout(box);
    const bool withAll = names.size() == 3;
    if (withAll) t.all = inner.option(names[0], QStringLiteral("All"));
    t.general = inner.option(names[withAll ? 1 : 0], QStringLiteral("General"));
    t.sehatCard = inner.option(names[withAll ? 2 : 1], QStringLiteral("Sehat Card"));
    for (QRadioButton *o : {t.all, t.general, t.sehatCard})
        if (o) row->addWidget(o);
    (withAll ? t.all : t.general)->setChecked(true);
    t.marker = inner.label(markerName, QStringLiteral("SC"), QStringLiteral("Sehat Card item"));
    t.marker->setStyleSheet(QStringLiteral("QLabel { background: #1b7f3b; color: white; font-weight: bold; padding: 1px 6px; }"));
    t.marker->setVisible(false);
    row->addWidget(t.marker);
    row->addStretch();
    QObject::connect(t.sehatCard, &QRadioButton::toggled, t.marker, &QLabel::setVisible);
    t.box = box;
    return t;
}

std::optional<int> companyOf(const QString &entry) {
    if (entry.trimmed().isEmpty()) return std::nullopt;
    return int(frame::ComboCode(entry));
}

std::optional<int> companyOfNameEntry(const QString &entry) {
    static const QRegularExpression lastNumber(QStringLiteral("(-?\\d+)\\s*$"));
    const QRegularExpressionMatch m = lastNumber.match(entry);
    if (!m.hasMatch() || m.captured(1).toInt() == -1) return std::nullopt;
    return m.captured(1).toInt();
}

QString companyNameOf(const QString &entry) {
    if (!companyOfNameEntry(entry)) return QStringLiteral("All");
    return entry.section(frame::EntrySeparator, 0, 0).trimmed();
}

void setColumnWidths(frame::FlexGrid *grid, const QList<int> &twips) {
    // The grid's column 0 is its hidden counter; the widths are those of the statement's columns.
    grid->setColWidth(0, 0);
    for (int i = 0; i < twips.size() && i + 1 < grid->Cols(); ++i) grid->setColWidth(i + 1, twips[i]);
}

ItemListTab addItemListTab(QTabWidget *tabs, const QString &caption, const QString &filterName, const QString &filterCaption,
                           const QList<QPair<QString, QString>> &buttons) {
    QWidget *page = frame::Form::tab(tabs, caption);
    frame::Form form(page);
    ItemListTab t;
    t.filter = form.comboBox(filterName, filterCaption);
    t.search = form.lineEdit(QStringLiteral("txtListSearch"), "Item Name:");
    t.types = makeTypeOptions(form, QStringLiteral("fraListType"), QStringLiteral("Product Type"),
                              {QStringLiteral("optListAll"), QStringLiteral("optListGeneral"), QStringLiteral("optListSehatCard")},
                              QStringLiteral("imgListSehatCard"));
    t.grid = form.grid(QStringLiteral("grdList"), frame::Caption::unlabelled(QStringLiteral("Stock Items")));
    t.filtered = form.label(QStringLiteral("lblFiltered"), QStringLiteral("Filtered Items : 0"));
    for (const auto &[name, text] : buttons) t.buttons << form.button(name, text);

    auto *filters = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{frame::Form::captionLabel(t.filter), t.filter, frame::Form::captionLabel(t.search), t.search,
                                                       t.types.box})
        filters->addWidget(w);
    auto *row = new QHBoxLayout;
    row->addWidget(t.filtered);
    row->addStretch();
    for (QPushButton *b : t.buttons) row->addWidget(b);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(filters);
    layout->addWidget(t.grid, 1);
    layout->addLayout(row);
    return t;
}

void ItemListTab::whenChanged(QObject *context, const std::function<void()> &reload) const {
    const auto guarded = [reload] { frame::guard(reload); };
    QObject::connect(filter, &QComboBox::currentIndexChanged, context, guarded);
    QObject::connect(search, &QLineEdit::textChanged, context, guarded);
    for (QRadioButton *o : {types.all, types.general, types.sehatCard})
        QObject::connect(o, &QRadioButton::toggled, context, [guarded](bool on) {
            if (on) guarded();
        });
}

bool walkEntryBoxes(const QList<QLineEdit *> &order, QObject *watched, int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    const int at = order.indexOf(qobject_cast<QLineEdit *>(watched));
    if (at < 0) return false;
    const int to = at + (key == Qt::Key_Down ? 1 : -1);
    if (to >= 0 && to < order.size()) order[to]->setFocus();
    return true;
}

}  // namespace stores
