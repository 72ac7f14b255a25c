/*
 * Turns open options into a screen on display. openScreen packs the options ahead of the caller's
 * arguments, lets the registry make the screen, presents it, and then calls presented and
 * LoadRecord on whichever Screen ended up shown. presentScreen takes one of three routes: an
 * application-modal dialog, a child of the host window, or a window of its own when there is no
 * host. Tabs and caption are applied last, so they also reach a screen that was already open.
 */
#include "frame/widgets/screenopen.h"

#include <QApplication>
#include <QTabWidget>
#include <QVariantMap>
#include <QWidget>

#include "frame/core/modules.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/screenhost.h"
#include "platform/ui/ui.h"

namespace frame {

namespace {

const QString OptionsKey = QStringLiteral("openOptions");

QVariantList toList(const QList<int> &values) {
    QVariantList out;
    for (int v : values) out.append(v);
    return out;
}

QList<int> fromList(const QVariant &value) {
    QList<int> out;
    for (const QVariant &v : value.toList()) out.append(v.toInt());
    return out;
}

// Out-of-range indexes are skipped. Hiding runs after showing, so an index in both lists ends up
// hidden, and the current tab is set last, once visibility is settled.
void applyTabs(QWidget *screen, const OpenOptions &o) {
    if (o.tab < 0 && o.shownTabs.isEmpty() && o.hiddenTabs.isEmpty()) return;
    auto *sst = screen->findChild<QTabWidget *>(QStringLiteral("SST"));
    if (!sst) return;
    for (int i : o.shownTabs)
        if (i >= 0 && i < sst->count()) sst->setTabVisible(i, true);
    for (int i : o.hiddenTabs)
        if (i >= 0 && i < sst->count()) sst->setTabVisible(i, false);
    if (o.tab >= 0 && o.tab < sst->count()) sst->setCurrentIndex(o.tab);
}

// A modal screen of that name already open, so that a second choice of the entry shows it again.
QWidget *openModalScreen(const QString &objectName, const QWidget *except) {
    if (objectName.isEmpty()) return nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != except && w->objectName() == objectName && w->isVisible() && w->isModal()) return w;
    return nullptr;
}

}  // namespace

QVariantList OpenOptions::arguments(const QVariantList &extra) const {
    QVariantMap m;
    m.insert(QStringLiteral("modal"), modal);
    m.insert(QStringLiteral("front"), front);
    m.insert(QStringLiteral("maximized"), maximized);
    m.insert(QStringLiteral("tab"), tab);
    m.insert(QStringLiteral("shownTabs"), toList(shownTabs));
    m.insert(QStringLiteral("hiddenTabs"), toList(hiddenTabs));
    m.insert(QStringLiteral("caption"), caption);
    // The single-key map marks the first argument as options, which is how from() tells it from a
    // caller's own first value.
    QVariantMap wrapper{{OptionsKey, m}};
    QVariantList out{wrapper};
    out += extra;
    return out;
}

OpenOptions OpenOptions::from(const QVariantList &arguments) {
    OpenOptions o;
    if (arguments.isEmpty()) return o;
    const QVariantMap wrapper = arguments.first().toMap();
    if (!wrapper.contains(OptionsKey)) return o;
    const QVariantMap m = wrapper.value(OptionsKey).toMap();
    o.modal = m.value(QStringLiteral("modal")).toBool();
    // A missing key would read as false or 0, so front and tab name their real defaults, true and
    // -1.
    o.front = m.value(QStringLiteral("front"), true).toBool();
    o.maximized = m.value(QStringLiteral("maximized")).toBool();
    o.tab = m.value(QStringLiteral("tab"), -1).toInt();
    o.shownTabs = fromList(m.value(QStringLiteral("shownTabs")));
    o.hiddenTabs = fromList(m.value(QStringLiteral("hiddenTabs")));
    o.caption = m.value(QStringLiteral("caption")).toString();
    return o;
}

QWidget *presentScreen(QWidget *screen, const OpenOptions &requested) {
    if (!screen) return nullptr;
    OpenOptions options = requested;
    if (auto *s = qobject_cast<Screen *>(screen); s && s->fillsMainWindow()) options.maximized = true;
    ScreenHost *host = screenHost();
    if (options.modal) {
        // The screen just made is passed as the exception so it cannot match itself; if another is
        // found, the new one is discarded and the open one carries on.
        if (QWidget *open = openModalScreen(screen->objectName(), screen)) {
            screen->deleteLater();
            screen = open;
        } else if (!screen->isModal()) {
            QWidget *owner = host ? host->hostWindow() : ui::dialogParent();
            // setParent with window flags hides the widget, so owner and modality are set before
            // show().
            screen->setParent(owner, Qt::Dialog);
            screen->setWindowModality(Qt::ApplicationModal);
            screen->setAttribute(Qt::WA_DeleteOnClose);
        }
        screen->show();
        screen->raise();
        screen->activateWindow();
    } else if (host) {
        // Must be worked out before showChild, after which a new screen could count as already
        // open.
        const bool alreadyOpen = screen->isVisible() || host->childScreen(screen->objectName());
        screen = host->showChild(screen, options.front || !alreadyOpen, options.maximized);
    } else {
        const bool alreadyOpen = screen->isVisible();
        if (options.maximized) screen->showMaximized();
        else screen->show();
        if (options.front || !alreadyOpen) {
            screen->raise();
            screen->activateWindow();
        }
    }
    applyTabs(screen, options);
    if (!options.caption.isEmpty()) screen->setWindowTitle(options.caption);
    return screen;
}

QWidget *presentScreen(QWidget *screen, const QVariantList &arguments) { return presentScreen(screen, OpenOptions::from(arguments)); }

QWidget *openScreen(const QString &name, const OpenOptions &options, const QVariantList &arguments) {
    QWidget *screen = presentScreen(Modules::instance().makeScreen(name, options.arguments(arguments)), options);
    // A null screen fails the cast, so neither call is made.
    if (auto *s = qobject_cast<Screen *>(screen)) {
        s->presented();
        if (!arguments.isEmpty()) s->LoadRecord(arguments);
    }
    return screen;
}

}  // namespace frame
