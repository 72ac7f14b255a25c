#pragma once
// The reception and ward screens lay their boxes out the one way: a row each, its caption
// before it.
//
//   attendant->setLayout(reception::fieldRows({Text9, Combo3, Text10}));
#include <initializer_list>

class QFormLayout;
class QWidget;

namespace reception {

QFormLayout *fieldRows(std::initializer_list<QWidget *> controls);

}  // namespace reception
