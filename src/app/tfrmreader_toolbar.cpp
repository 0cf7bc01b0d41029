// The tool bar: its buttons with their pictures, the scale bar, the open
// progress and the page label. Kept apart from the window's wiring.
#include "app/tfrmreader.h"

#include "gui/base/artwork.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

// Until this has run, the bar's widget members are null, so it has to come before anything that
// uses them. The page, rotate, effects, thumbnail and scale controls start disabled; open, close,
// options, bookmarks and help are usable at once.
void TfrmReader::buildToolBar()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    // Keeps a right click from being passed on to the main window, whose standard menu would let
    // the user hide the tool bar.
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);

    // Makes one button, appends it to the bar and records it with its picture number. Since it is
    // appended at once, the order of the calls below is the order on screen.
    auto button = [this](const char *name, int image, const QString &caption,
                         const QString &hint, bool enabled) {
        auto *b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(name));
        b->setIcon(ToolbarIcon(image));
        b->setText(caption);   // captions are not displayed, only the pictures
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setToolTip(hint);
        b->setAutoRaise(true);   // flat; the colour picture shows under the pointer
        b->setFixedSize(31, 30);
        // A click leaves the keyboard focus where it was, so keys go on reaching the page or the
        // window instead of the button.
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(enabled);
        ToolBar1->addWidget(b);
        // The number is kept because a finished icon does not tell which picture it was made from;
        // showToolbarPictures needs it to make the other variant.
        m_pictured.emplace_back(b, image);
        return b;
    };
    ToolButton25 = button("ToolButton25", 0, tr("&Open"), tr("Open a file to read"), true);
    ToolButton26 = button("ToolButton26", 1, tr("&Close"), tr("Close and exit Vumo Reader"), true);
    ToolBar1->addSeparator();
    ToolButton19 = button("ToolButton19", 2, QStringLiteral("|<"), tr("Go to first page"), false);
    ToolButton20 = button("ToolButton20", 3, QStringLiteral("<"), tr("Go back a page"), false);
    ToolButton21 = button("ToolButton21", 4, QStringLiteral(">"), tr("Go to next page"), false);
    ToolButton22 = button("ToolButton22", 5, QStringLiteral(">|"), tr("Go to last page"), false);
    ToolBar1->addSeparator();
    ToolButton4 = button("ToolButton4", 6, tr("Rotate"), tr("Rotate current page 90deg"), false);
    ToolButton7 = button("ToolButton7", 7, QString(), tr("Set Effects"), false);
    btnBrowser = button("btnBrowser", 8, QString(), tr("View Thumbnails"), false);
    btnBrowser->setCheckable(true);
    btnOptions = button("btnOptions", 9, QString(), tr("Set Options"), true);
    ToolButton9 = button("ToolButton9", 10, QString(), tr("Open bookmarks menu."), true);
    ToolButton5 = button("ToolButton5", 11, QString(), tr("View Help Menu"), true);
    ToolBar1->addSeparator();

    QFont labelFont(QStringLiteral("Arial Black"));
    // A size in pixels keeps the text in proportion to the fixed pixel widths, such as the page
    // label's 116.
    labelFont.setPixelSize(13);
    labelFont.setBold(true);
    Label1 = new QLabel(tr("Scale:"), ToolBar1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(labelFont);
    // Room for the scale a fit puts in force ("Scale: 100%"), so the bar
    // and the page label do not move when it shows.
    Label1->setMinimumWidth(QFontMetrics(labelFont).horizontalAdvance(tr("Scale: 100%")) + 4);
    ToolBar1->addWidget(Label1);

    TrackBar1 = new QSlider(Qt::Horizontal, ToolBar1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // Six positions, 0 to 5, one apart for both small and page steps; the slider starts at the
    // upper end.
    TrackBar1->setRange(0, 5);
    TrackBar1->setValue(5);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickInterval(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setFocusPolicy(Qt::NoFocus);
    TrackBar1->setToolTip(tr("Change scale of pages"));
    TrackBar1->setFixedWidth(100);
    TrackBar1->setEnabled(false);
    ToolBar1->addWidget(TrackBar1);

    pbar = new QProgressBar(ToolBar1);
    pbar->setObjectName(QStringLiteral("pbar"));
    pbar->setRange(0, 100);
    pbar->setValue(0);
    pbar->setTextVisible(false);
    pbar->setToolTip(tr("Progress of file open"));
    pbar->setFixedWidth(80);   // leaves the tool bar room for the fitted scale
    ToolBar1->addWidget(pbar);

    lblPage = new QLabel(tr("Page X/X"), ToolBar1);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setFont(labelFont);
    lblPage->setFixedWidth(116);
    lblPage->setAlignment(Qt::AlignCenter);
    // A label does not fill its own background by default, so without this the grey set below
    // would not show.
    lblPage->setAutoFillBackground(true);
    QPalette pal = lblPage->palette();
    pal.setColor(QPalette::Window, QColor(0xAB, 0xAB, 0xAB));   // application workspace grey
    lblPage->setPalette(pal);
    ToolBar1->addWidget(lblPage);
}

// Makes each recorded button's icon anew from its number and leaves its text, hint and enabled
// state alone. Before buildToolBar has filled the list it does nothing.
void TfrmReader::showToolbarPictures(bool onDark)
{
    for (const auto &[b, image] : m_pictured)
        b->setIcon(ToolbarIcon(image, onDark));
}
