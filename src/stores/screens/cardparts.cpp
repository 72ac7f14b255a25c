#include "stores/screens/cardparts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"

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

}  // namespace stores
