#pragma once
// The ward screens lay their boxes out as the reception screens do (reception::fieldRows), and
// a list page the one way:
//
//   inpatient::layOutListPage(roomsPage, {Combo1, Text3, Text4}, MSF2);  // boxes above the list
#include <initializer_list>

#include "reception/screens/fieldrows.h"

class QWidget;

namespace inpatient {

using reception::fieldRows;

// A tab page of boxes over the list of what the page keeps, the list taking the room left.
void layOutListPage(QWidget *page, std::initializer_list<QWidget *> fields, QWidget *list);

}  // namespace inpatient
