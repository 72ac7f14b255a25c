/*
 * Lays two captioned date edits out in one row and passes their dates in and out, keeping no copy
 * of them.
 */
#include "frame/widgets/daterangebox.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

#include "frame/widgets/form.h"

namespace frame {

DateRangeBox::DateRangeBox(QWidget *parent, const QString &fromName, const QString &toName) : QWidget(parent) {
    Form form(this);
    m_from = form.dateEdit(fromName, "From");
    m_to = form.dateEdit(toName, "To");
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Form::captionLabel(m_from));
    row->addWidget(m_from);
    row->addSpacing(12);
    row->addWidget(Form::captionLabel(m_to));
    row->addWidget(m_to);
    row->addStretch();
}

QDate DateRangeBox::from() const { return m_from->date(); }
QDate DateRangeBox::to() const { return m_to->date(); }

// The two dates are not compared with each other. QDateEdit ignores an invalid date, so that edit
// keeps the one it had.
void DateRangeBox::setRange(const QDate &from, const QDate &to) {
    m_from->setDate(from);
    m_to->setDate(to);
}

}  // namespace frame
