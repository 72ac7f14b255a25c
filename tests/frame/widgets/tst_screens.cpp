// Screens registered by name: the registry makes them, presents them and hands the caller's
// arguments to LoadRecord; named command actions run with their arguments.
#include <QTest>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "frame/core/modules.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/screenhost.h"
#include "frame/widgets/screenopen.h"
#include "support/scriptedui.h"

namespace {

// Every probe made, each with the arguments its LoadRecord got.
struct Made {
    // Goes up in the probe's constructor and never down, so it counts probes made, not probes
    // still open.
    int count = 0;
    QList<QVariantList> loaded;
    // Counts calls, not screens: one probe shown twice adds two.
    int presented = 0;
};
// The registry makes the probes itself, so they report through this global; init() clears it
// before each test.
Made g_made;

class frmProbe : public frame::Screen {
    Q_OBJECT
public:
    frmProbe() : Screen(QStringLiteral("frmProbe"), QStringLiteral("Probe")) { ++g_made.count; }
    void LoadRecord(const QVariantList &arguments) override { g_made.loaded << arguments; }
    void presented() override { ++g_made.presented; }
};

// The main window's part, kept to what the registry asks of it: one window per objectName.
class AreaHost : public frame::ScreenHost {
public:
    QMdiArea area;
    AreaHost() {
        // The host is set for the lifetime of this object: each test that opens a screen declares
        // an AreaHost first, and the destructor withdraws the pointer before the area goes.
        frame::setScreenHost(this);
        area.show();
    }
    ~AreaHost() override { frame::setScreenHost(nullptr); }
    QWidget *hostWindow() override { return &area; }
    // Takes over the screen it is given and returns the one on show, which may be another. If a
    // different widget with the same objectName already has a window, the new screen is deleted,
    // so the caller must go on with the returned pointer. Both flags are ignored.
    QWidget *showChild(QWidget *screen, bool, bool) override {
        for (QMdiSubWindow *sub : area.subWindowList())
            if (sub->widget()->objectName() == screen->objectName() && sub->widget() != screen) {
                delete screen;
                return sub->widget();
            }
        // A screen already wrapped in a sub window is only shown again. Delete-on-close is set on
        // the sub window, so closing it also destroys the screen inside.
        if (!qobject_cast<QMdiSubWindow *>(screen->parentWidget())) area.addSubWindow(screen)->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        return screen;
    }
    // This match is exact as to letter case, unlike the names given to openScreen.
    QWidget *childScreen(const QString &objectName) const override {
        for (QMdiSubWindow *sub : area.subWindowList())
            if (sub->widget()->objectName() == objectName) return sub->widget();
        return nullptr;
    }
    QWidget *activeChild() const override { return area.activeSubWindow() ? area.activeSubWindow()->widget() : nullptr; }
};

}  // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    // Registered once for the whole run, while the records in g_made start afresh for each test.
    void initTestCase() { frame::registerScreen<frmProbe>(QStringLiteral("frmProbe")); }
    void init() { g_made = {}; }

    void registeredScreenOpensWithItsArguments() {
        AreaHost host;
        frame::OpenOptions options;
        options.caption = QStringLiteral("Probe of B-7");
        QWidget *shown = frame::openScreen(QStringLiteral("frmProbe"), options, {42, QStringLiteral("B-7")});
        QVERIFY(qobject_cast<frmProbe *>(shown));
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->windowTitle(), QStringLiteral("Probe of B-7"));
        // The options are the registry's; LoadRecord gets the caller's own arguments only.
        QCOMPARE(g_made.loaded, (QList<QVariantList>{{42, QStringLiteral("B-7")}}));
        QCOMPARE(g_made.presented, 1);
    }

    void screenShownAgainLoadsTheNewRecord() {
        AreaHost host;
        QWidget *first = frame::openScreen(QStringLiteral("frmProbe"), {}, {1});
        QWidget *second = frame::openScreen(QStringLiteral("FRMPROBE"), {}, {2});  // names compare without letter case
        QCOMPARE(second, first);
        QCOMPARE(host.area.subWindowList().size(), 1);
        QCOMPARE(g_made.loaded, (QList<QVariantList>{{1}, {2}}));
        QCOMPARE(g_made.presented, 2);
    }

    void openedWithoutArgumentsLoadsNothing() {
        AreaHost host;
        QVERIFY(frame::openScreen(QStringLiteral("frmProbe")));
        QCOMPARE(g_made.count, 1);
        // A LoadRecord call with an empty list would still add an entry, so an empty list here
        // proves there was no call.
        QVERIFY(g_made.loaded.isEmpty());
    }

    void closeScreenClosesItsWindow() {
        AreaHost host;
        auto *probe = qobject_cast<frmProbe *>(frame::openScreen(QStringLiteral("frmProbe")));
        QVERIFY(probe);
        QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(probe->parentWidget());
        QVERIFY(sub);
        probe->closeScreen();
        // Delete-on-close only posts the deletion, and no event loop runs inside the test, so it
        // is delivered by hand; the QPointer turns null only then.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!sub);
        QVERIFY(host.area.subWindowList().isEmpty());
    }

    void unknownNamesSaySo() {
        testsupport::ScriptedUi ui;
        QCOMPARE(frame::openScreen(QStringLiteral("frmNowhere"), {}, {1}), nullptr);
        QVERIFY(!frame::Modules::instance().runAction(QStringLiteral("NoSuchAction")));
        QCOMPARE(ui.messages.size(), 2);
        QCOMPARE(ui.messages[0].text, QStringLiteral("The screen \"frmNowhere\" is not available in this version."));
        QCOMPARE(ui.messages[1].text, QStringLiteral("The screen \"NoSuchAction\" is not available in this version."));
    }

    void namedActionRunsWithItsArguments() {
        QVariantList got;
        frame::Modules::instance().addAction(QStringLiteral("ProbeAction"), [&](const QVariantList &arguments) { got = arguments; });
        frame::OpenOptions o;
        o.front = false;
        QVERIFY(frame::Modules::instance().runAction(QStringLiteral("probeaction"), o.arguments()));
        // The options survive the round trip: arguments() packs them into a list, the action
        // receives it, and from() rebuilds an equal value.
        QCOMPARE(frame::OpenOptions::from(got), o);
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
