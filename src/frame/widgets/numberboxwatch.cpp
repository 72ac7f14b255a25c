#include "frame/widgets/numberboxwatch.h"

#include <QLineEdit>

#include "frame/data/masteronscreen.h"

namespace frame {

void watchNumberBox(QLineEdit *box, MasterOnScreen &onScreen) {
    onScreen.watch(QObject::connect(box, &QLineEdit::textEdited, box, [&onScreen] { onScreen.edited(); }));
}

}  // namespace frame
