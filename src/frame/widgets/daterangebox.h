#pragma once
// The "From"/"To" pair of dates that report screens ask for, both today (by the clock
// service) when the screen opens. The date edits carry the names the screen gives them.
//
//   auto *range = new frame::DateRangeBox(this, "DTPicker1", "DTPicker2");
//   ShowReport(layout, store.salesBetween(range->from(), range->to()));
#include <QDate>
#include <QWidget>

class QDateEdit;

namespace frame {

class DateRangeBox : public QWidget {
    Q_OBJECT
public:
    DateRangeBox(QWidget *parent, const QString &fromName = QStringLiteral("DTPicker1"), const QString &toName = QStringLiteral("DTPicker2"));

    QDate from() const;
    QDate to() const;
    void setRange(const QDate &from, const QDate &to);
    QDateEdit *fromEdit() const { return m_from; }
    QDateEdit *toEdit() const { return m_to; }

private:
    QDateEdit *m_from;
    QDateEdit *m_to;
};

}  // namespace frame
