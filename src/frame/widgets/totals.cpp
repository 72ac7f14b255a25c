/*
 * Builds total labels through the form and lays two of them out in a row.
 */
#include "frame/widgets/totals.h"

#include <QHBoxLayout>
#include <QLabel>

#include "frame/widgets/form.h"

namespace frame {

QLabel *totalLabel(Form &form, const char *name, const QString &caption) {
    QLabel *label = form.label(QString::fromLatin1(name), QStringLiteral("0"), caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(100);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

QHBoxLayout *totalsRow(QLabel *debit, QLabel *credit) {
    auto *row = new QHBoxLayout;
    // The stretch takes the spare width and so pushes the caption and both labels to the right.
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("Total:")));
    row->addWidget(debit);
    row->addWidget(credit);
    return row;
}

}  // namespace frame
