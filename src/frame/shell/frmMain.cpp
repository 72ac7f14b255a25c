#include "frame/shell/frmMain.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QSysInfo>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/shell/commands.h"
#include "frame/widgets/guard.h"
#include "frame/core/localfiles.h"
#include "frame/widgets/savepicture.h"
#include "frame/shell/mainwindowcommands.h"
#include "frame/data/mainwindowstore.h"
#include "frame/core/session.h"
#include "frame/core/version.h"
#include "platform/ui/clock.h"

namespace frame {

namespace {

// The launcher's pictures: a large tile with the button's initials, one colour per frame.
QIcon buttonPicture(const QString &caption, const QColor &colour) {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour.darker(120));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(24);
    p.setFont(font);
    p.setPen(Qt::white);
    QString letters;
    for (const QString &word : caption.split(u' ', Qt::SkipEmptyParts))
        if (letters.size() < 2 && word.front().isLetter()) letters += word.front().toUpper();
    p.drawText(pixmap.rect(), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

}  // namespace

frmMain::frmMain(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Main"));

    Img = new QLabel(this);
    Img->setObjectName(QStringLiteral("Img"));
    Img->setScaledContents(true);
    Img->lower();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 16, 24, 24);

    Shape4 = new QFrame(this);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setStyleSheet(QStringLiteral("#Shape4 { background: rgba(255, 255, 255, 190); border: 1px solid #5a7fa8; border-radius: 8px; }"));
    auto *banner = new QVBoxLayout(Shape4);
    banner->setContentsMargins(32, 10, 32, 10);
    Label4 = new QLabel(QStringLiteral("WELKARA SUITE"), Shape4);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    QFont title = Label4->font();
    title.setPointSize(20);
    title.setBold(true);
    Label4->setFont(title);
    Label4->setStyleSheet(QStringLiteral("color: #16406e;"));
    Label1 = new QLabel(Shape4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    banner->addWidget(Label4);
    banner->addWidget(Label1);

    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(Shape4);
    top->addStretch();
    outer->addLayout(top);
    outer->addStretch(1);

    // Four frames of three buttons, one above the other, sharing their left edge.
    auto *column = new QVBoxLayout;
    column->setSpacing(14);
    const QColor colours[] = {QColor(30, 110, 180), QColor(40, 140, 90), QColor(150, 90, 160), QColor(200, 120, 30)};
    QFrame **frames[] = {&Frame1, &Frame2, &Frame3, &Frame4};
    for (int i = 0; i < 4; ++i) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setStyleSheet(QStringLiteral("#%1 { background: rgba(255, 255, 255, 150); border-radius: 8px; }").arg(frame->objectName()));
        auto *row = new QHBoxLayout(frame);
        row->setSpacing(18);
        for (const Command *c : commandsAt(Place::LauncherButton)) {
            if (c->parent != frame->objectName()) continue;
            auto *button = new QToolButton(frame);
            button->setObjectName(c->name);
            button->setText(c->caption);
            button->setIcon(buttonPicture(c->caption, colours[i]));
            button->setIconSize(QSize(64, 64));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setMinimumSize(150, 110);
            button->setAutoRaise(true);
            QFont f = button->font();
            f.setPointSize(11);
            f.setBold(true);
            button->setFont(f);
            connect(button, &QToolButton::clicked, this, [c] { runCommand(*c); });
            row->addWidget(button);
            m_buttons.append(button);
        }
        *frames[i] = frame;
        column->addWidget(frame);
    }
    auto *middle = new QHBoxLayout;
    middle->addStretch();
    middle->addLayout(column);
    middle->addStretch();
    outer->addLayout(middle);
    outer->addStretch(2);
}

void frmMain::placeBackground() {
    const QSize size = this->size().expandedTo(QSize(1, 1));
    QPixmap background(size);
    QPainter p(&background);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(214, 230, 245));
    g.setColorAt(1, QColor(160, 192, 224));
    p.fillRect(background.rect(), g);
    p.end();
    Img->setPixmap(background);
    Img->setGeometry(0, 0, size.width(), size.height());
    Img->lower();
}

void frmMain::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeBackground();
}

void frmMain::Form_Load() {
    m_loadedFor = loginGeneration();
    guardLoad([this] { SetUp(); });
}

void frmMain::SetUp() {
    Session &s = session();
    placeBackground();
    MainWindowStore::removeInfoRowsBelowOne();
    Label1->setText(versionText());
    s.computerName = QSysInfo::machineHostName();
    SavePicture();
    const GlobalSettings g = MainWindowStore::readGlobalSettings(s.userId, ui::Clock::today());
    s.printHeadingPrescription = g.printHeadingPrescription;
    s.printHeadingReports = g.printHeadingReports;
    s.accountPeriod = g.accountPeriod;
    s.printerSno = g.printerSno;
    s.printerName = g.printerName;
    refreshMainWindowCaption();
    s.receptionSession = g.receptionSession;
    s.admissionSession = g.admissionSession;
    const QString hospital = readLocalFileLine(localfile::HospitalName).toUpper();
    if (!hospital.isEmpty()) Label4->setText(hospital);
    s.headerName = g.headerName;
    s.headerAddress = g.headerAddress;
    s.headerPhone = g.headerPhone;
    ApplyLauncherRights();
    s.expiryAlertDays = g.expiryAlertDays;
    s.expiryAlertCount = g.expiryAlertCount;
    setExpiryAlert(s.expiryAlertCount);
}

void frmMain::ApplyLauncherRights() {
    for (QToolButton *button : m_buttons)
        if (const Command *c = findCommand(button->objectName())) button->setEnabled(gateOpen(*c));
    applyToolbarRights();
}

void frmMain::disableButtons() {
    for (QToolButton *button : m_buttons) {
        const Command *c = findCommand(button->objectName());
        button->setEnabled(c && c->gate == Gate::Always);
    }
}

}  // namespace frame
