#pragma once
// An item card opened as the signed-in user with the given rights, shown and active, so that
// the focus moves as on screen.
#include <QApplication>
#include <memory>

#include "support/workstation.h"

namespace cardtest {

template <typename Card>
std::unique_ptr<Card> openCard(testsupport::Workstation &ws, const QList<frame::Right> &rights) {
    ws.actAs(7, rights);
    auto card = std::make_unique<Card>();
    card->show();
    QApplication::setActiveWindow(card.get());
    return card;
}

}  // namespace cardtest
