/*
 * The number being stepped lives only in the text of the buddy line edit; no copy is kept here. A
 * click reads that text, adds or subtracts one and writes the result back, clamped to the range.
 */
#include "frame/admin/updown.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace frame {

UpDown::UpDown(const QString &name, QLineEdit *buddy, int minimum, int maximum, QWidget *parent)
    : QWidget(parent), m_buddy(buddy), m_minimum(minimum), m_maximum(maximum) {
    setObjectName(name);
    buddy->setReadOnly(true);
    m_up = new QToolButton(this);
    m_up->setObjectName(name + QStringLiteral("Up"));
    m_up->setArrowType(Qt::UpArrow);
    m_up->setAccessibleName(QStringLiteral("More"));
    m_down = new QToolButton(this);
    m_down->setObjectName(name + QStringLiteral("Down"));
    m_down->setArrowType(Qt::DownArrow);
    m_down->setAccessibleName(QStringLiteral("Fewer"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_up);
    row->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

int UpDown::value() const {
    // With a range of 1 to 6, "9" reads as 6, while a blank or "abc" fails to parse and reads as
    // 1.
    bool ok = false;
    const int v = m_buddy->text().trimmed().toInt(&ok);
    return ok ? qBound(m_minimum, v, m_maximum) : m_minimum;
}

void UpDown::setValue(int value) { m_buddy->setText(QString::number(qBound(m_minimum, value, m_maximum))); }

// At the top of 1 to 6, a step up computes 7 and setValue writes 6 again.
void UpDown::stepBy(int steps) { setValue(value() + steps); }

}  // namespace frame
