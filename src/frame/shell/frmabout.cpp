/*
 * Builds a modal dialog once, in its constructor, from the maker details found under the session's
 * system path: a picture on the left, and a title with up to seven lines of text on the right.
 */
#include "frame/shell/frmabout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "frame/core/makerdetails.h"
#include "frame/core/session.h"

namespace frame {

frmabout::frmabout(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmabout"));
    setWindowTitle(QStringLiteral("About"));
    setModal(true);
    Form_Load();
}

void frmabout::Form_Load() {
    const MakerDetails maker = makerDetails(session().systemPath);
    auto *title = new QLabel(QStringLiteral("Welkara Suite"), this);
    title->setObjectName(QStringLiteral("Label2"));
    QFont font = title->font();
    font.setBold(true);
    // Scaled from the default font, so the title follows the user's settings: 10 points become 16.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    title->setFont(font);

    auto *text = new QVBoxLayout;
    text->addWidget(title);
    for (int i = 0; i < 7; ++i) {
        // An index past the stored lines gives an empty text; that label is still made, but
        // hidden, so it takes no room in the layout.
        auto *line = new QLabel(maker.lines.value(i), this);
        line->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        line->setVisible(!line->text().isEmpty());
        text->addWidget(line);
    }
    text->addStretch();

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    const QPixmap picture(maker.pictureFile);
    // The picture keeps its proportions within 128 by 128: 400 by 200 becomes 128 by 64. A file
    // that cannot be loaded hides the label.
    if (!picture.isNull()) image->setPixmap(picture.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    image->setVisible(!picture.isNull());

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(image, 0, Qt::AlignTop);
    layout->addLayout(text, 1);
    setMinimumWidth(360);
}

}  // namespace frame
