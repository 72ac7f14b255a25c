/*
 * Stacks the labelled boxes above the list, whose stretch factor of 1 gives it the spare height.
 */
#include "inpatient/screens/fieldrows.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace inpatient {

void layOutListPage(QWidget *page, std::initializer_list<QWidget *> fields, QWidget *list) {
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(fieldRows(fields));
    layout->addWidget(list, 1);
}

}  // namespace inpatient
