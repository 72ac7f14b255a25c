#include "reception/screens/fieldrows.h"

#include <QFormLayout>

#include "frame/widgets/form.h"

namespace reception {

QFormLayout *fieldRows(std::initializer_list<QWidget *> controls) {
    auto *rows = new QFormLayout;
    for (QWidget *c : controls) frame::Form::addRow(rows, c);
    return rows;
}

}  // namespace reception
