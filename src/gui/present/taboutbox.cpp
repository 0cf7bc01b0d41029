/*
 * Lays out a fixed-size About box by pixel positions: picture, name, version and notices in a
 * sunken panel, then a column of clickable credit lines and an OK button. Each credit label keeps
 * its address in its tooltip, and that is where a click reads it back: the label emits clicked(),
 * Label1Click() takes the tooltip and ShellOpen() opens it. FormCreate() runs at the end of the
 * constructor to fill in the version.
 */
#include "gui/present/taboutbox.h"

#include "gui/base/artwork.h"
#include "gui/present/darkwindow.h"
#include "gui/present/helpmenu.h"
#include "gui/present/shellopen.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include <iterator>

#ifndef VUMO_VERSION
// The build normally supplies the version; this fallback lets the file compile without it.
#define VUMO_VERSION ""
#endif

TCreditLabel::TCreditLabel(const QString &text, const QString &url, QWidget *parent)
    : QLabel(text, parent)
{
    // More than a hint: Label1Click() opens whatever stands here, so changing the tooltip changes
    // where the click leads.
    setToolTip(url);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette pal = palette();
    // Navy; with Dark Window the dark palette's link colour, readable there.
    pal.setColor(QPalette::WindowText,
                 DarkWindow::IsApplied() ? pal.color(QPalette::Link) : QColor(0, 0, 0x80));
    setPalette(pal);
}

// Counts as a click only when the left button is released over the label, so dragging off before
// letting go cancels it. Position and rect() are both in the label's own coordinates.
void TCreditLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

TAboutBox::TAboutBox(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The positions below are made for this size: the panel ends at 8 + 269 = 277, the OK button
    // runs from 284 to 309, and 313 is the bottom edge.
    setFixedSize(434, 313);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 417, 269);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 250, 150);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setPixmap(AboutPixmap());

    ProductName = new QLabel(QStringLiteral("Vumo Reader"), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont big = ProductName->font();
    big.setPixelSize(16);
    big.setBold(true);
    ProductName->setFont(big);
    ProductName->move(264, 12);

    // Left without text and size here; FormCreate() sets both.
    lblVersion = new QLabel(Panel1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->move(264, 44);

    Copyright = new QLabel(QStringLiteral("\u00A9 2026 The Vumo Team"), Panel1);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->setGeometry(264, 72, 145, 16);

    // Four lines at most: the label's 65 pixels hold no more.
    Comments = new QLabel(
        tr("Free software under the GNU GPL, version 3 or later, without warranty."), Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setGeometry(264, 92, 145, 65);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // What this build is really made of, each with its licence and home page;
    // every one of them may be combined with a GPL-3.0-or-later program.
    struct Credit {
        const char *text;
        const char *url;
    };
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop below translates them each
    // time a box is built.
    static const Credit lines[] = {
        {QT_TR_NOOP("Pictures and icons are our own artwork - Click here to visit"), nullptr},
        {QT_TR_NOOP("ZIP, RAR and CAB reading uses libarchive (BSD) - Click here to visit"),
         "https://www.libarchive.org/"},
        {QT_TR_NOOP("Windows and page display use Qt (LGPL-3) - Click here to visit"),
         "https://www.qt.io/"},
        {QT_TR_NOOP("7z uses 7-Zip (www.7-zip.org), under the LGPL - Click here to visit"),
         "https://www.7-zip.org/"},
        {QT_TR_NOOP("JPEG pages use libjpeg-turbo (IJG, BSD) - Click here to visit"),
         "https://libjpeg-turbo.org/"},
        {QT_TR_NOOP("PNG pages use libpng, packed data zlib (zlib licence) - Click here"),
         "http://www.libpng.org/pub/png/libpng.html"},
        {QT_TR_NOOP("Other pictures use giflib (MIT), libtiff, libwebp, libavif, libjxl (BSD)"),
         nullptr},
        {QT_TR_NOOP("PDF books use MuPDF (AGPL-3.0-or-later) - Click here to visit"),
         "https://mupdf.com/"},
    };
    // Eight lines in the room below the picture: a little tighter than one
    // line of the dialog's font each.
    const int lineHeight = 105 / int(std::size(lines));
    // Eight rows give 105 / 8 = 13 pixels each and an 11 pixel font, so the lines run from 164 to
    // 164 + 8 * 13 = 268 in a panel 269 high. A ninth row would shrink each to 11 pixels and still
    // fit.
    int top = 164;
    for (const Credit &c : lines) {
        // A row without an address of its own leads to the program's website.
        const QString url = c.url ? QString::fromLatin1(c.url) : HelpMenu::productWebsite();
        auto *label = new TCreditLabel(tr(c.text), url, Panel1);
        label->setObjectName(QStringLiteral("Label%1").arg(credits.size() + 1));
        // Starts from the label's own font, so the underline set in its constructor is kept.
        QFont small = label->font();
        small.setPixelSize(lineHeight - 2);
        label->setFont(small);
        label->setGeometry(8, top, 401, lineHeight);
        top += lineHeight;
        // clicked() carries no argument, so the lambda passes on which label was hit.
        connect(label, &TCreditLabel::clicked, this, [this, label] { Label1Click(label); });
        credits << label;
    }

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(180, 284, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    if (owner) {
        const QRect frame = owner->window()->geometry();
        // Centres the box on the owner's top-level window. For one of 1000 x 800 at (100, 100),
        // the centres are (599, 499) and (216, 156), which puts the box at (383, 343). Without an
        // owner no position is set.
        move(frame.center() - rect().center());
    }
    FormCreate();
}

QString TAboutBox::versionText()
{
    return QStringLiteral(VUMO_VERSION);
}

void TAboutBox::FormCreate()
{
    lblVersion->setText(tr("Version ") + versionText());
    // The label was only moved into place, so it must grow to fit its new text.
    lblVersion->adjustSize();
}

void TAboutBox::Label1Click(TCreditLabel *sender)
{
    // With no refusal callback, ShellOpen() hands a valid address straight to QDesktopServices.
    ShellOpen(QUrl(sender->toolTip()));
}
