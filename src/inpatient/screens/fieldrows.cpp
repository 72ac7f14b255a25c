#include "inpatient/screens/fieldrows.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "frame/widgets/form.h"

namespace inpatient {

QFormLayout *fieldRows(std::initializer_list<QWidget *> controls) {
    auto *fields = new QFormLayout;
    for (QWidget *w : controls) frame::Form::addRow(fields, w);
    return fields;
}

void layOutListPage(QWidget *page, std::initializer_list<QWidget *> fields, QWidget *list) {
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(fieldRows(fields));
    layout->addWidget(list, 1);
}

}  // namespace inpatient
