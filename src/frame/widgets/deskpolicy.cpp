/*
 * Turns a refusal into its text, title and the widget named by its field, if found.
 */
#include "frame/widgets/deskpolicy.h"

#include <QWidget>

namespace frame {

ShownRefusal shownRefusal(const Refusal &refusal, const QWidget *screen) {
    QWidget *box = refusal.field.isEmpty() || !screen ? nullptr : screen->findChild<QWidget *>(refusal.field);
    return {refusal.text, refusal.title, box};
}

}  // namespace frame
