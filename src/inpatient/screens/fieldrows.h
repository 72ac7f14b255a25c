#pragma once
// The ward screens lay their boxes out the one way: a row each, its caption before it.
//
//   details->setLayout(inpatient::fieldRows({Combo8, Combo9, Text21}));
//   inpatient::layOutListPage(roomsPage, {Combo1, Text3, Text4}, MSF2);  // boxes above the list
#include <initializer_list>

class QFormLayout;
class QWidget;

namespace inpatient {

QFormLayout *fieldRows(std::initializer_list<QWidget *> controls);

// A tab page of boxes over the list of what the page keeps, the list taking the room left.
void layOutListPage(QWidget *page, std::initializer_list<QWidget *> fields, QWidget *list);

}  // namespace inpatient
