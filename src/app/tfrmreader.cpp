#include "app/tfrmreader.h"

#include "core/aids/bookmarkfile.h"
#include "core/base/apptitle.h"
#include "core/base/readingsettings.h"
#include "core/base/userfolders.h"
#include "core/base/vumo_error.h"
#include "core/base/workspace.h"
#include "core/book/booksession.h"
#include "core/book/readinghistory.h"
#include "gui/adjust/effects.h"
#include "gui/aids/bookmarkmenu.h"
#include "gui/aids/thumbnailbrowser.h"
#include "gui/base/artwork.h"
#include "gui/base/bookreports.h"
#include "gui/base/prompter.h"
#include "gui/library/libraryentry.h"
#include "gui/present/darkwindow.h"
#include "gui/present/helpmenu.h"
#include "gui/present/presentation.h"
#include "gui/present/readingmenu.h"
#include "gui/present/viewmodes.h"
#include "gui/viewer/clickturning.h"
#include "gui/viewer/continuousview.h"
#include "gui/viewer/navigation.h"
#include "gui/viewer/pagedisplay.h"
#include "gui/viewer/pagejump.h"
#include "gui/viewer/pageview.h"
#include "gui/viewer/readingview.h"
#include "gui/viewer/spacereading.h"
#include "gui/window/bookopenview.h"
#include "gui/window/bookreopen.h"
#include "gui/window/nextbook.h"
#include "gui/window/opencommands.h"
#include "gui/window/recentmenu.h"
#include "gui/window/windowbooksink.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

// The scroll area's content: as large as the page view's extent, so the
// viewing area scrolls over exactly the placed page.
class PageCanvas : public QWidget {
public:
    explicit PageCanvas(QWidget *parent) : QWidget(parent) {}
    void track(QWidget *child)
    {
        child->installEventFilter(this);
        fit(child);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            fit(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void fit(QWidget *child) { resize(child->x() + child->width(), child->y() + child->height()); }
};

} // namespace

TfrmReader::TfrmReader(Environment env, QWidget *parent) : QMainWindow(parent), m_env(std::move(env))
{
    if (m_env.programFile.isEmpty())
        m_env.programFile = QCoreApplication::applicationFilePath();
    if (m_env.workerProgram.isEmpty())
        m_env.workerProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/vumo-extract");
    if (!m_env.prompter) {
        m_ownPrompter = std::make_unique<WidgetPrompter>();
        m_env.prompter = m_ownPrompter.get();
    }
    m_hookedPrompter = std::make_unique<HookedPrompter>(*m_env.prompter);
    m_prompter = m_hookedPrompter.get();

    setObjectName(QStringLiteral("frmReader"));
    setWindowTitle(WindowCaption(tr(" --- Untitled --- ")));
    setWindowIcon(ProgramIcon());
    setGeometry(246, 107, 810, 572);

    m_history = std::make_unique<ReadingHistory>(book, UserStateRoot());
    // Known before anything opens, the settings included.
    const ReadingSettings startReading = ReadReadingSettings(m_env.programFile);
    m_history->setResume(startReading.on(ReadingOption::ResumeBooks));

    buildToolBar();
    buildViewingArea();
    buildMenus();
    m_readingView = std::make_unique<ReadingView>(imgPage, ScrollBox1, TrackBar1);
    m_display = std::make_unique<PageDisplay>(PageDisplay::Parts{
        &book, &adjust, m_readingView.get(), this, m_prompter, imgPage, ScrollBox1, lblPage,
        TrackBar1});
    m_navigation = std::make_unique<Navigation>(book, *m_display, *m_readingView, ScrollBox1);
    m_pageJump = std::make_unique<PageJump>(book, *m_navigation, *m_prompter, this);
    m_bookSink = std::make_unique<WindowBookSink>(this, *m_prompter, pbar, sb);
    m_session = std::make_unique<BookSession>(
        book, *m_bookSink, &m_workspace,
        BookSession::Programs{m_env.programFile, m_env.workerProgram}, this);
    m_session->setOptions(BookOptions::from(startReading));
    m_display->watchUnpacking(&m_session->unpacked());
    // Continuous Pages: beside the viewing area, shown in its place while on.
    m_continuous = new ContinuousView(
        ContinuousView::Parts{&book, m_readingView.get(), &adjust, &m_session->unpacked(),
                              TrackBar1, lblPage, ScrollBox1},
        centralWidget());
    centralWidget()->layout()->addWidget(m_continuous);
    m_display->setStrip(m_continuous);
    // Resume Books keeps the point within the page read in the strip too.
    m_history->setWithinShown([this] {
        return m_continuous->isActive() ? m_continuous->withinCurrent() : 0.0;
    });
    m_continuous->setStartWithin([this] { return m_history->takeWithin(); });
    m_openCommands =
        std::make_unique<OpenCommands>(this, *m_prompter, *m_session, ToolButton25, popFile);
    m_thumbs = std::make_unique<ThumbnailBrowser>(this, pnlBrowser, btnBrowser, pbar);
    m_thumbs->useCache(UserCacheRoot() + QStringLiteral("/thumbnails"));
    connect(m_display.get(), &PageDisplay::pageShown, m_thumbs.get(),
            &ThumbnailBrowser::MarkShownPage);
    connect(m_thumbs.get(), &ThumbnailBrowser::pageChosen, this,
            [this](int index) { m_navigation->imgPageClick(index); });
    m_openView = std::make_unique<BookOpenView>(
        *m_session, BookOpenView::Parts{this, ScrollBox1,
                                        {ToolButton19, ToolButton20, ToolButton21, ToolButton22,
                                         ToolButton4, ToolButton7, btnBrowser, TrackBar1},
                                        &adjust, m_display.get(), m_thumbs.get(), m_history.get(),
                                        m_prompter});
    m_reopen = std::make_unique<BookReopen>(*m_session, *m_openCommands, *m_display);
    m_bookmarks = std::make_unique<BookmarkMenu>(BookmarkMenu::Parts{
        this, m_prompter, m_env.programFile, ToolButton9, m_session.get(), m_display.get()});
    m_effects = std::make_unique<Effects>(Effects::Parts{
        this, m_prompter, ToolButton7, &adjust,
        [display = m_display.get()](const auto &routine) { display->EditShown(routine); },
        [display = m_display.get()](const auto &routine) { display->AdjustShown(routine); },
        [display = m_display.get()] { display->ShowAdjusted(); }});
    m_presentation = std::make_unique<Presentation>(Presentation::Parts{
        this, m_env.programFile, m_prompter, btnOptions, ToolButton5, ScrollBox1, pnlBrowser,
        m_navigation.get(), m_display.get(), [this](bool on) {
            if (pnlBrowser->isVisibleTo(this) != on)
                m_thumbs->btnBrowserClick();
        },
        m_env.askColorScheme});
    // An entry opens as the File or Directory command would.
    m_recentMenu = std::make_unique<RecentMenu>(
        popFile, m_history->recent(),
        [this](const QString &path) { m_openCommands->OpenFromCommandLine(path); });
    m_spaceReading = std::make_unique<SpaceReading>(
        ScrollBox1, book, [this] { m_navigation->ToolButton21Click(); },
        [this] { m_navigation->ToolButton20Click(); });
    // Past a book's ends every page command asks whether to read on.
    m_nextBook = std::make_unique<NextBook>(*m_session, *m_openCommands, sb);
    m_nextBook->setOn(startReading.on(ReadingOption::NextBook));
    const auto pastEnd = [this](int direction) { return m_nextBook->pastEnd(direction); };
    m_navigation->setPastEnd(pastEnd);
    m_spaceReading->setPastEnd(pastEnd);
    connect(m_display.get(), &PageDisplay::pageShown, m_nextBook.get(), &NextBook::pageShown);
    buildLibrary();
    // The mouse's side buttons, and single clicks on the sides with Click to Turn Pages.
    new ClickTurning(this, ScrollBox1, imgPage, *m_navigation, *m_readingView);
    connect(m_continuous, &ContinuousView::currentChanged, m_thumbs.get(),
            &ThumbnailBrowser::MarkShownPage);
    connect(m_continuous, &ContinuousView::currentChanged, m_nextBook.get(), &NextBook::pageShown);
    wireEvents();
    buildCommandKeys();

    FormCreate();
}

TfrmReader::~TfrmReader() = default;

void TfrmReader::buildViewingArea()
{
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlBrowser = new QFrame(central);
    pnlBrowser->setObjectName(QStringLiteral("pnlBrowser"));
    pnlBrowser->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlBrowser->setFixedWidth(163);
    pnlBrowser->hide();
    layout->addWidget(pnlBrowser);

    ScrollBox1 = new QScrollArea(central);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = ScrollBox1->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));   // grey
    ScrollBox1->setPalette(pal);
    ScrollBox1->viewport()->setPalette(pal);
    ScrollBox1->viewport()->setBackgroundRole(QPalette::Window);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    layout->addWidget(ScrollBox1, 1);

    auto *canvas = new PageCanvas(ScrollBox1);
    canvas->setObjectName(QStringLiteral("pageCanvas"));
    imgPage = new PageView(canvas);
    imgPage->setObjectName(QStringLiteral("imgPage"));
    imgPage->move(0, 0);
    canvas->track(imgPage);
    ScrollBox1->setWidget(canvas);
    // setWidget makes the canvas opaque, and it reaches from the viewing
    // area's left edge to the page: only the page itself may cover the
    // viewing area's grey or its background picture.
    canvas->setAutoFillBackground(false);
    setCentralWidget(central);

    sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("sb"));
    sb->setSizeGripEnabled(false);
    setStatusBar(sb);
    sb->hide();
    // Whoever hides the bar, its text goes with it.
    sb->installEventFilter(this);
}

void TfrmReader::buildMenus()
{
    popSystem = new QMenu(this);
    popSystem->setObjectName(QStringLiteral("popSystem"));
    First1 = popSystem->addAction(tr("&First"));
    Back1 = popSystem->addAction(tr("&Back"));
    popSystem->addSeparator();
    Next1 = popSystem->addAction(tr("&Next"));
    Last1 = popSystem->addAction(tr("&Last"));
    GoToPage1 = popSystem->addAction(tr("&Go to Page..."));
    GoToPage1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    popSystem->addSeparator();
    Rotate1 = popSystem->addAction(tr("&Rotate"));
    Rotate1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    RotateLeft1 = popSystem->addAction(tr("Rotate L&eft"));
    RotateLeft1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    RotateHalf1 = popSystem->addAction(tr("Rotate Half a &Turn"));
    for (QAction *command : {GoToPage1, Rotate1, RotateLeft1, RotateHalf1}) {
        command->setEnabled(false);   // as the Rotate button, until a book is open
        addAction(command);           // the keys work with the menu closed
    }
    popSystem->addSeparator();
    HideControls1 = popSystem->addAction(tr("&Hide Controls"));
    HideControls1->setCheckable(true);

    popFile = new QMenu(this);
    popFile->setObjectName(QStringLiteral("popFile"));
    //: Opens a book from its file
    File1 = popFile->addAction(tr("&File"));
    //: Opens a folder of pictures as a book
    Directory1 = popFile->addAction(tr("&Directory"));
}

void TfrmReader::wireEvents()
{
    Navigation &nav = *m_navigation;
    connect(ToolButton25, &QToolButton::clicked, this, [this] { m_openCommands->ToolButton25Click(); });
    connect(ToolButton26, &QToolButton::clicked, this, [this] { ToolButton26Click(); });
    connect(ToolButton19, &QToolButton::clicked, this, [&nav] { nav.ToolButton19Click(); });
    connect(ToolButton20, &QToolButton::clicked, this, [&nav] { nav.ToolButton20Click(); });
    connect(ToolButton21, &QToolButton::clicked, this, [&nav] { nav.ToolButton21Click(); });
    connect(ToolButton22, &QToolButton::clicked, this, [&nav] { nav.ToolButton22Click(); });
    connect(ToolButton4, &QToolButton::clicked, this, [this] { m_display->ToolButton4Click(); });
    connect(Rotate1, &QAction::triggered, this, [this] { m_display->Turn(1); });
    connect(RotateLeft1, &QAction::triggered, this, [this] { m_display->Turn(3); });
    connect(RotateHalf1, &QAction::triggered, this, [this] { m_display->Turn(2); });
    connect(GoToPage1, &QAction::triggered, this, [this] { m_pageJump->GoToPage1Click(); });
    // The open commands enable and disable the button; the turns and the
    // page jump follow it.
    ToolButton4->installEventFilter(this);
    connect(ToolButton7, &QToolButton::clicked, this, [this] { m_effects->ToolButton7Click(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { m_display->TrackBar1Change(); });

    connect(First1, &QAction::triggered, this, [&nav] { nav.ToolButton19Click(); });
    connect(Back1, &QAction::triggered, this, [&nav] { nav.ToolButton20Click(); });
    connect(Next1, &QAction::triggered, this, [&nav] { nav.ToolButton21Click(); });
    connect(Last1, &QAction::triggered, this, [&nav] { nav.ToolButton22Click(); });
    connect(HideControls1, &QAction::toggled, this, [this](bool hide) { ToolBar1->setVisible(!hide); });
    connect(File1, &QAction::triggered, this, [this] { m_openCommands->File1Click(); });
    connect(Directory1, &QAction::triggered, this, [this] { m_openCommands->Directory1Click(); });

    connect(imgPage, &PageView::doubleClicked, this, [&nav] { nav.imgPageDblClick(); });
    connect(imgPage, &PageView::keyPressed, this,
            [&nav](int key, Qt::KeyboardModifiers held) { nav.FormKeyDown(key, held); });

    // The page's context menu: on the page here, anywhere else in the
    // viewing area by the event filter (the scroll area swallows the
    // viewport's own request), so fullscreen without controls is never a trap.
    imgPage->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(imgPage, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popSystem->popup(imgPage->mapToGlobal(pos)); });
    // Keys beside the page keys: Ctrl+B bookmarks the page shown; Ctrl+W and
    // Ctrl+Q close the window as the Close button does. Each is a command of
    // the keys list, named as it is kept in the settings file.
    auto shortcut = [this](const char *name, QList<QKeySequence> keys, auto handler) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    shortcut("AddBookmark", {QKeySequence(Qt::CTRL | Qt::Key_B)}, [this] { m_bookmarks->Add1Click(); });
    shortcut("CloseWindow", {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q)},
             [this] { ToolButton26Click(); });
    // More keys for reading; none of them changes what a page key does.
    shortcut("ReadOn", {QKeySequence(Qt::Key_Space)}, [this] {
        if (!m_continuous->isActive())
            m_spaceReading->forward();
        else if (!m_continuous->scrollScreen(true) && book.FPageIndex >= book.FLastIndex)
            m_nextBook->pastEnd(1);
    });
    shortcut("ReadBack", {QKeySequence(Qt::SHIFT | Qt::Key_Space)}, [this] {
        if (!m_continuous->isActive())
            m_spaceReading->backward();
        else if (!m_continuous->scrollScreen(false) && book.FPageIndex <= 0)
            m_nextBook->pastEnd(-1);
    });
    shortcut("OpenFile", {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { m_openCommands->File1Click(); });
    shortcut("HelpContents", {QKeySequence(Qt::Key_F1)},
             [this] { m_presentation->help().Contents1Click(); });
    // A step of the scale bar: "+" and "-", with Ctrl too (Ctrl+= is Ctrl+plus
    // on keyboards whose plus needs Shift).
    shortcut("LargerScale",
             {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Plus),
              QKeySequence(Qt::CTRL | Qt::Key_Equal)},
             [this] { m_readingView->stepScale(1); });
    shortcut("SmallerScale", {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Minus)},
             [this] { m_readingView->stepScale(-1); });

    // Resume Books acts from the next open or close on; an option that
    // changes which pages a book has, or their order, opens the book on
    // screen again at the page shown.
    connect(&m_presentation->reading(), &ReadingMenu::changed, this,
            [this](ReadingOption option, bool on) {
                if (option == ReadingOption::ResumeBooks)
                    m_history->setResume(on);
                if (option == ReadingOption::NextBook)
                    m_nextBook->setOn(on);
                if (option == ReadingOption::DarkWindow)
                    showToolbarPictures(on);
                m_session->setOptions(BookOptions::from(m_presentation->reading().settings()));
                if (option == ReadingOption::KeepFolders)
                    m_reopen->reopen(false);
                if (option == ReadingOption::AllPictureKinds || option == ReadingOption::NumberOrder)
                    m_reopen->reopen(true);
            });

    // The reading options: ticks in, page shown again or scaled again out.
    ReadingMenu &readingMenu = m_presentation->reading();
    connect(&readingMenu, &ReadingMenu::changed, m_readingView.get(), &ReadingView::setOption);
    connect(m_readingView.get(), &ReadingView::optionsChanged, &readingMenu, &ReadingMenu::setSettings);
    connect(m_readingView.get(), &ReadingView::reshowRequested, this, [this] { m_display->ShowPage(); });
    connect(m_readingView.get(), &ReadingView::reloadRequested, this,
            [this] { m_display->ReloadPage(); });
    connect(m_readingView.get(), &ReadingView::fitScaleShown, this,
            [this](float scale) { Label1->setText(ReadingView::ScaleCaption(scale)); });
    connect(m_readingView.get(), &ReadingView::rescaleRequested, this, [this] { m_display->TrackBar1Change(); });
    // Continuous Pages swaps the views, at the page shown; the other options
    // and the scale lay the strip out anew.
    connect(&readingMenu, &ReadingMenu::changed, this, [this](ReadingOption option, bool on) {
        if (option != ReadingOption::ContinuousPages) {
            m_continuous->relayout();
            return;
        }
        m_continuous->setActive(on);
        if (!on)
            m_display->ShowPage();
    });
    connect(TrackBar1, &QSlider::valueChanged, m_continuous, &ContinuousView::relayout);
    connect(&m_presentation->viewModes(), &ViewModes::scrollbarsApplied, m_continuous,
            &ContinuousView::setScrollbarsShown);
    connect(m_continuous, &ContinuousView::doubleClicked, this, [&nav] { nav.imgPageDblClick(); });
    m_continuous->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_continuous, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popSystem->popup(m_continuous->mapToGlobal(pos)); });

    // Context menu, wheel and drops on the viewing area are handled here.
    ScrollBox1->viewport()->installEventFilter(this);
    ScrollBox1->viewport()->setAcceptDrops(true);
    TrackBar1->installEventFilter(this);
}

void TfrmReader::FormCreate()
{
    startStep([this] {
        book.FBookFile.clear();
        const QString temp = m_env.tempFolder.isEmpty() ? GetTempFolder() : m_env.tempFolder;
        // A reader that was killed left its workspace behind; it goes now.
        RemoveStaleWorkspaces(temp);
        // Without a workspace FWorkDir stays "": book files are then refused
        // when opened (folders need none).
        m_workspace.CreateWorkspaceFolder(temp);
        book.FWorkDir = m_workspace.path();
        QDir().mkpath(BookmarkFolder(m_env.programFile));
        book.FExtractDone = false;
        // The settings come before the command line's book, so that its
        // first page is placed in the stored view mode and the window is
        // right from its first frame.
        readSettings();
        ApplyViewSettings();
        QStringList args = m_env.arguments;
        m_showLibrary = m_library && args.removeAll(QStringLiteral("--library")) > 0;
        if (!args.isEmpty())
            m_startBook = args.first();
    });
}

void TfrmReader::OpenStartBook(const std::function<void()> &show)
{
    bool shown = false;
    const auto showOnce = [&shown, &show] {
        if (!shown) {
            shown = true;
            if (show)
                show();
        }
    };
    const QMetaObject::Connection firstPage =
        connect(m_display.get(), &PageDisplay::pageShown, this, showOnce);
    // A box about the book (unknown, unreadable, a question) comes on the
    // window, never behind a splash that waits for a first page.
    m_hookedPrompter->setBefore(showOnce);
    const QString path = std::exchange(m_startBook, QString());
    if (!path.isEmpty())
        startStep([this, &path] { m_openCommands->OpenFromCommandLine(path); });
    m_hookedPrompter->setBefore({});
    disconnect(firstPage);
    showOnce();
    if (std::exchange(m_showLibrary, false))
        m_library->show();
}

void TfrmReader::startStep(const std::function<void()> &step)
{
    try {
        step();
    } catch (const VumoError &e) {
        m_prompter->showError(this, TranslatedReport(e.text()));
    } catch (const std::exception &e) {
        m_prompter->showError(this, QString::fromLocal8Bit(e.what()));
    }
}

void TfrmReader::FormClose()
{
    m_history->leaving();
    // A book still unpacking stops here, so nothing of it stays behind.
    m_session->stopOpen();
    m_session->DeleteExtractedFiles();
    m_workspace.RemoveWorkspaceFolder();
    writeSettings();
}

void TfrmReader::ToolButton26Click()
{
    m_session->stopOpen();
    m_session->DeleteExtractedFiles();
    m_workspace.RemoveWorkspaceFolder();
    m_presentation->writeBackground();
    close();
}

// --- settings: read at start-up, written at close (the zoom window's placement first) ---
void TfrmReader::readSettings()
{
    m_presentation->readSettings();
    if (DarkWindow::IsApplied())
        showToolbarPictures(true);
    m_readingView->setOptions(m_presentation->reading().settings());
    m_continuous->setActive(m_presentation->reading().settings().on(ReadingOption::ContinuousPages));
}
void TfrmReader::writeSettings()
{
    m_presentation->writeSettings();
}
void TfrmReader::ApplyViewSettings()
{
    m_presentation->ApplyViewSettings();
}

void TfrmReader::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        FormClose();
    }
    if (m_library)
        m_library->closeWindow();
    event->accept();
}

void TfrmReader::keyPressEvent(QKeyEvent *event)
{
    // Continuous pages scroll where single pages turn.
    if (m_continuous->scrollKey(event->key()))
        return;
    m_navigation->FormKeyDown(event->key(), event->modifiers());
    QMainWindow::keyPressEvent(event);
}

void TfrmReader::wheelEvent(QWheelEvent *event)
{
    m_navigation->wheel(event, 1);
}

void TfrmReader::focusedWheel(QWheelEvent *event)
{
    // A notch goes to the focused control and up to the window: through the
    // viewing area twice while the page has the focus, once when the window
    // holds it.
    const bool pageFocused = imgPage->hasFocus();
    m_navigation->wheel(event, pageFocused ? 2 : 1);
}

bool TfrmReader::eventFilter(QObject *watched, QEvent *event)
{
    // The scale track bar takes no focus, so a notch over it is not its own:
    // it scrolls the page as a notch elsewhere does, and leaves the scale.
    if (watched == TrackBar1 && event->type() == QEvent::Wheel) {
        focusedWheel(static_cast<QWheelEvent *>(event));
        return true;
    }
    if (watched == ToolButton4 && event->type() == QEvent::EnabledChange)
        for (QAction *command : {GoToPage1, Rotate1, RotateLeft1, RotateHalf1})
            command->setEnabled(ToolButton4->isEnabled());
    if (watched == sb && event->type() == QEvent::HideToParent)
        sb->clearMessage();
    if (watched == ScrollBox1->viewport()) {
        switch (event->type()) {
        case QEvent::ContextMenu:
            popSystem->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        case QEvent::Wheel:
            focusedWheel(static_cast<QWheelEvent *>(event));
            return true;
        case QEvent::DragEnter: {
            auto *e = static_cast<QDragEnterEvent *>(event);
            if (e->mimeData()->hasUrls())
                e->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *e = static_cast<QDropEvent *>(event);
            QStringList paths;
            for (const QUrl &url : e->mimeData()->urls())
                if (url.isLocalFile())
                    paths << url.toLocalFile();
            e->acceptProposedAction();
            // Open after the drop has returned, so the sender is not kept waiting.
            if (!paths.isEmpty())
                QTimer::singleShot(0, this, [this, paths] { m_openCommands->sysDropDrop(paths); });
            return true;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
