#include "frame/widgets/guard.h"

#include <QPointer>
#include <QWidget>

#include "frame/core/connectdatabase.h"
#include "frame/widgets/boxkinds.h"
#include "platform/db/error.h"
#include "platform/db/numbering.h"
#include "platform/ui/ui.h"

namespace frame {

enum class Outcome { Done, Lost, Failed };

static Outcome attempt(const std::function<void()> &work, const QString &errorTitle = QStringLiteral("Error")) {
    try {
        work();
        return Outcome::Done;
    } catch (const RefusedEntry &refused) {
        // A box whose text does not fit its kind: said in words that name it, the focus back on it.
        ui::message(refused.refusal().text, refused.refusal().title, ui::Icon::Critical);
        if (refused.box() && refused.box()->isEnabled()) refused.box()->setFocus();
    } catch (const db::Error &error) {
        if (error.isConnectionLost()) {
            ReopenMainConnection();
            return Outcome::Lost;
        }
        // A unique index's refusal is a number or code stored meanwhile, said in the program's
        // words, never in the server's.
        ui::message(error.isUniqueViolation() ? db::KeyTakenMessage : error.message(), errorTitle, ui::Icon::Critical);
    } catch (const std::exception &error) {
        ui::message(QString::fromStdString(error.what()), errorTitle, ui::Icon::Critical);
    }
    return Outcome::Failed;
}

bool guard(const std::function<void()> &work, const QString &errorTitle) { return attempt(work, errorTitle) == Outcome::Done; }

bool guardLoad(const std::function<void()> &setUp) {
    const Outcome first = attempt(setUp);
    if (first != Outcome::Lost) return first == Outcome::Done;
    // One more set-up after the reopen; a second failure is shown or ignored, never fatal.
    return attempt(setUp) == Outcome::Done;
}

bool guardField(QWidget *field, const std::function<void()> &work) {
    QPointer<QWidget> target(field);
    const Outcome outcome = attempt(work);
    if (outcome == Outcome::Lost && target) target->setFocus();
    return outcome == Outcome::Done;
}

}  // namespace frame
