/*
 * Builds the library window and ties together the index on disk, the list model and a background
 * scan. What the grid shows comes through reload(), which joins the index's books with the reading
 * places and hands them to the model; commands change the index first and then reload. A scan is
 * started by rescan() on a pool thread with its own index connection, reports progress through
 * queued calls, and finishes in scanEnded() on the window's thread. Folder changes lead back to
 * rescan() after a short delay. The scan and the window share one stop flag, renewed for each
 * scan.
 */
#include "gui/library/librarywindow.h"

#include "core/book/readingplaces.h"
#include "core/library/libraryindex.h"
#include "core/library/libraryrecords.h"
#include "gui/base/prompter.h"
#include "gui/library/coverdelegate.h"
#include "gui/library/coverloader.h"
#include "gui/library/librarymodel.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Builds the pane's text one line per fact. `add` leaves out a line whose value is empty, so
// callers pass on whatever the book has without checking it.
QString DetailsText(const LibraryRecord &r)
{
    const LibraryBook &b = r.book;
    QStringList lines{QFileInfo(b.path).fileName()};
    const auto add = [&lines](const QString &name, const QString &value) {
        if (!value.isEmpty())
            //: A line of the details pane: %1 is what it tells (Series, Pages...), %2 its value
            lines << LibraryWindow::tr("%1: %2").arg(name, value);
    };
    // Zero and below count as unknown and become an empty text, which `add` then skips.
    const auto number = [](int value) { return value > 0 ? QString::number(value) : QString(); };
    //: Details pane: the series the book belongs to
    add(LibraryWindow::tr("Series"), b.info.series);
    //: Details pane: the book's number in its series
    add(LibraryWindow::tr("Number"), b.info.number);
    //: Details pane: the volume of the series
    add(LibraryWindow::tr("Volume"), number(b.info.volume));
    add(LibraryWindow::tr("Title"), b.info.title);
    add(LibraryWindow::tr("Writer"), b.info.writer);
    //: Details pane: who drew the pages in pencil
    add(LibraryWindow::tr("Penciller"), b.info.penciller);
    add(LibraryWindow::tr("Year"), number(b.info.year));
    //: Details pane: whether the book is a manga (its value as the book gives it: Yes, No...)
    add(LibraryWindow::tr("Manga"), b.info.manga);
    //: Details pane: how many pages the book has
    add(LibraryWindow::tr("Pages"), number(b.pages));
    // Pages are stored from 0 and shown from 1: a stored 0 reads "1", and -1, no place, gives no
    // line.
    if (r.page >= 0)
        add(LibraryWindow::tr("Left at page"), QString::number(r.page + 1));
    //: Details pane: read or unread
    add(LibraryWindow::tr("State"),
        r.read() ? LibraryWindow::tr("read") : LibraryWindow::tr("unread"));
    if (b.state != LibraryBook::State::Present)
        //: Details pane: the book's file is missing or unreadable
        add(LibraryWindow::tr("File"), b.state == LibraryBook::State::Missing
                                           ? LibraryWindow::tr("missing")
                                           : LibraryWindow::tr("unreadable"));
    //: Details pane: the kind of book (CBZ, PDF, FOLDER...)
    add(LibraryWindow::tr("Kind"), b.kind);
    add(LibraryWindow::tr("Path"), b.path);
    // The empty string makes a blank line between the facts and the summary.
    if (!b.info.summary.isEmpty())
        lines << QString() << b.info.summary;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The index file is read from m_parts, not `parts`, which has been moved from by then; this relies
// on m_parts being declared before m_index.
LibraryWindow::LibraryWindow(Parts parts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_parts(std::move(parts)),
      m_index(std::make_unique<LibraryIndex>(m_parts.indexFile))
{
    setObjectName(QStringLiteral("frmLibrary"));
    setWindowTitle(tr("Vumo - Library"));
    resize(980, 680);

    auto *addButton = new QPushButton(tr("Add Folder..."), this);
    m_rescan = new QPushButton(tr("Rescan"), this);
    auto *readButton = new QPushButton(tr("Mark as Read"), this);
    auto *unreadButton = new QPushButton(tr("Mark as Unread"), this);
    auto *forgetButton = new QPushButton(tr("Forget Missing Books"), this);
    m_group = new QComboBox(this);
    //: How the books are grouped
    m_group->addItems({tr("By Folder"), tr("By Series")});
    // The entries must stay in the order of LibraryModel::Sort, since the chosen position is cast
    // straight to it. The first entry of both boxes matches the model's own defaults, so nothing
    // needs setting at the start.
    m_sort = new QComboBox(this);
    //: How the books are sorted: by name, by their order in the series, by when
    //: they were last read, by when they were added to the library
    m_sort->addItems({tr("Name"), tr("Series Order"), tr("Last Read"), tr("Added")});
    m_search = new QLineEdit(this);
    //: The search field's placeholder
    m_search->setPlaceholderText(tr("Search"));
    m_search->setClearButtonEnabled(true);
    // Where the buttons' texts are longer than the English ones, the window
    // widens rather than squeezing the search field to nothing.
    m_search->setMinimumWidth(m_search->fontMetrics().averageCharWidth() * 20);

    auto *top = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{addButton, m_rescan, readButton,
                                                       unreadButton, forgetButton, m_group, m_sort})
        top->addWidget(w);
    top->addWidget(m_search, 1);

    m_model = new LibraryModel(this);
    m_covers = new CoverLoader(m_parts.coverCache, m_parts.thumbnailer, this);
    m_grid = new QListView(this);
    m_grid->setViewMode(QListView::IconMode);
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setMovement(QListView::Static);
    m_grid->setWrapping(true);
    m_grid->setSpacing(4);
    // Headings and books share the list, so the view must not take one item's size for all.
    m_grid->setUniformItemSizes(false);
    // Items are laid out in batches, so a large library does not hold up the window.
    m_grid->setLayoutMode(QListView::Batched);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new CoverDelegate(*m_covers, m_grid));

    m_details = new QLabel(this);
    m_details->setWordWrap(true);
    m_details->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_details->setMinimumWidth(220);
    auto *split = new QSplitter(this);
    split->addWidget(m_grid);
    split->addWidget(m_details);
    split->setStretchFactor(0, 1);

    m_progress = new QProgressBar(this);
    m_progress->setVisible(false);
    m_count = new QLabel(this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_count, 1);
    bottom->addWidget(m_progress);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);

    connect(addButton, &QPushButton::clicked, this, &LibraryWindow::addFolder);
    connect(m_rescan, &QPushButton::clicked, this, &LibraryWindow::rescan);
    connect(readButton, &QPushButton::clicked, this, [this] { markRead(true); });
    connect(unreadButton, &QPushButton::clicked, this, [this] { markRead(false); });
    connect(forgetButton, &QPushButton::clicked, this, &LibraryWindow::forgetMissing);
    // Trimmed, so that typing only spaces filters nothing. The filter changes how many books are
    // shown, hence the new count; grouping and sorting do not.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model->setFilter(text.trimmed());
        m_count->setText(tr("%1 books").arg(m_model->bookCount()));
    });
    connect(m_group, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_model->setGroup(i == 1 ? LibraryModel::Group::Series : LibraryModel::Group::Folder);
    });
    connect(m_sort, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_model->setSort(LibraryModel::Sort(i)); });
    connect(m_grid, &QListView::activated, this, [this] { openCurrent(); });
    // Connected only after setModel(), which gives the grid a new selection model.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LibraryWindow::showDetails);
    // A model reset clears the current item without a currentChanged, so the pane would go on
    // showing the old book.
    connect(m_model, &QAbstractItemModel::modelReset, this, &LibraryWindow::showDetails);
    // The whole viewport is repainted whichever cover is ready, and the delegate finds the cover
    // as it paints.
    connect(m_covers, &CoverLoader::coverReady, m_grid->viewport(),
            qOverload<>(&QWidget::update));
    connect(&m_scan, &QFutureWatcher<ScanCounts>::finished, this, &LibraryWindow::scanEnded);

    m_watcher = new QFileSystemWatcher(this);
    m_watchDelay.setSingleShot(true);
    m_watchDelay.setInterval(2000);
    // Each change starts the wait afresh, so a burst leads to one scan: changes at 0, 1 and 1.5
    // seconds give a rescan at 3.5 seconds.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
            [this] { m_watchDelay.start(); });
    connect(&m_watchDelay, &QTimer::timeout, this, &LibraryWindow::rescan);

    reload();
    watchFolders();
    // Put off until the event loop runs, so that the constructor is not held up by a message box.
    // With `this` as context the call is dropped if the window goes first.
    if (!m_index->message().isEmpty() && m_parts.prompter)
        QTimer::singleShot(0, this, [this] { m_parts.prompter->showError(this, m_index->message()); });
}

// The scan posts its progress to this window, so it has to end before the window does. Raising the
// flag first keeps the wait short; without a scan the wait returns at once.
LibraryWindow::~LibraryWindow()
{
    if (m_stop)
        *m_stop = true;
    m_scan.waitForFinished();
}

// Asks a running scan to stop but does not wait for it, so closing is immediate and scanEnded()
// still follows. A rescan waiting on the timer is dropped.
void LibraryWindow::closeEvent(QCloseEvent *event)
{
    if (m_stop)
        *m_stop = true;
    m_watchDelay.stop();
    QWidget::closeEvent(event);
}

void LibraryWindow::changeEvent(QEvent *event)
{
    // Back from the reader: the bars show where the books were left now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Only the pages are replaced, so the selection stays. The Last Read order keeps its old
        // ranks until the next reload().
        m_model->refreshPlaces(ReadingPlaces(m_parts.placesFile).all());
        // The current item has not changed, so nothing else would bring the page in the pane up to
        // date.
        showDetails();
    }
    QWidget::changeEvent(event);
}

// Reads the places file afresh and resets the model, which clears the selection and with it the
// details. The count also takes the place of any scanning text.
void LibraryWindow::reload()
{
    const ReadingPlaces places(m_parts.placesFile);
    m_model->setRecords(JoinPlaces(m_index->books(), places.all()), places.recentFirst());
    m_count->setText(tr("%1 books").arg(m_model->bookCount()));
}

void LibraryWindow::watchFolders(const QStringList &found)
{
    // Without `found`, as in the constructor, only the added folders are passed on; those under
    // them become known from a scan.
    const QStringList wanted = FoldersToWatch(m_index->folders(), found, kMaxWatched);
    const QSet<QString> want(wanted.cbegin(), wanted.cend());
    const QStringList watched = m_watcher->directories();
    const QSet<QString> have(watched.cbegin(), watched.cend());
    // Only the difference: a folder watched on keeps its watch.
    if (const QStringList gone = (have - want).values(); !gone.isEmpty())
        m_watcher->removePaths(gone);
    // With A and B watched and B and C wanted, A is removed, C added and B left alone. Empty lists
    // are held back because Qt warns about them.
    if (const QStringList added = (want - have).values(); !added.isEmpty())
        m_watcher->addPaths(added);
}

void LibraryWindow::addFolder()
{
    if (!m_parts.prompter)
        return;
    const QString folder = m_parts.prompter->chooseFolder(this, QString());
    // An empty path means that no folder was chosen.
    if (folder.isEmpty())
        return;
    // A read-only index explains itself in its standing message; other failures are told by the
    // last error.
    if (!m_index->addFolder(folder)) {
        m_parts.prompter->showError(this, m_index->readOnly() ? m_index->message()
                                                              : m_index->lastError());
        return;
    }
    // Watched from the end of its scan, with the folders under it.
    rescan();
}

void LibraryWindow::rescan()
{
    // One scan runs at a time. Requests made meanwhile are kept as a single flag, so five of them
    // lead to one more scan, started by scanEnded().
    if (m_scan.isRunning()) {
        m_rescanAgain = true;
        return;
    }
    if (m_index->readOnly())
        return;
    // A new flag for each scan: the old one may have been raised by closing the window and would
    // stop this scan too.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    // A range of 0 to 0 shows a busy bar until the first report brings a total.
    m_progress->setRange(0, 0);
    m_progress->setVisible(true);
    m_rescan->setEnabled(false);
    m_count->setText(tr("Scanning..."));
    QPointer<LibraryWindow> self(this);
    // The worker gets copies of the paths and the options, so it never reads m_parts. The options
    // are asked for here, on the window's thread, before the scan starts.
    m_scan.setFuture(QtConcurrent::run(
        [self, stop = m_stop, file = m_parts.indexFile, placesFile = m_parts.placesFile,
         options = m_parts.options ? m_parts.options() : BookOptions{}] {
            // A connection of its own: the window's stays free to browse.
            LibraryIndex index(file);
            ReadingPlaces places(placesFile);
            LibraryScanner scanner(index, &places, options);
            scanner.progress = [&scanner, self, stop](int done, int total) {
                // The window's stop request is passed on only when progress is reported, so the
                // scan runs on until the next report.
                if (*stop)
                    scanner.stop = true;
                // Progress is reported from the worker, and widgets may be touched only on the
                // window's thread, so the update is queued there.
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, done, total] {
                        if (!self)
                            return;
                        // At least 1, since a total of 0 would turn the bar back into a busy one.
                        // The range is set before the value so that `done` falls inside it.
                        self->m_progress->setRange(0, std::max(total, 1));
                        self->m_progress->setValue(done);
                        self->m_count->setText(tr("Scanning: %1 of %2 books").arg(done).arg(total));
                    },
                    Qt::QueuedConnection);
            };
            return scanner.scan();
        }));
}

void LibraryWindow::scanEnded()
{
    m_progress->setVisible(false);
    m_rescan->setEnabled(true);
    // Picks up what the scan wrote through its own connection and replaces the scanning text with
    // the count.
    reload();
    const ScanCounts counts = m_scan.result();
    // Folders made under the added ones since are watched from now on.
    watchFolders(counts.folders);
    if (counts.failed && m_parts.prompter)
        m_parts.prompter->showError(this, tr("The library index could not be written."));
    emit scanFinished();
    // The flag is cleared before the new scan starts, so one request gives one scan and not an
    // endless chain.
    if (std::exchange(m_rescanAgain, false))
        rescan();
}

const LibraryRecord *LibraryWindow::current() const
{
    // With no current item the row is -1 and the model answers null, as it does for a heading. The
    // result is good only until the next reload().
    return m_model->record(m_grid->currentIndex().row());
}

void LibraryWindow::markRead(bool read)
{
    const QModelIndexList chosen = m_grid->selectionModel()->selectedIndexes();
    for (const QModelIndex &i : chosen)
        if (const LibraryRecord *r = m_model->record(i.row()))
            m_index->setRead(r->book.path, read);
    // Left until after the loop, because a reload resets the model and the chosen rows would no
    // longer be valid.
    reload();
}

void LibraryWindow::forgetMissing()
{
    m_index->forgetMissing();
    reload();
}

void LibraryWindow::openCurrent()
{
    const LibraryRecord *r = current();
    // A missing file is not offered to the reader; an unreadable one still is.
    if (r && r->book.state != LibraryBook::State::Missing)
        emit openBook(r->book.path, r->book.info.rightToLeft());
}

void LibraryWindow::showDetails()
{
    const LibraryRecord *r = current();
    m_details->setText(r ? DetailsText(*r) : QString());
}

QString LibraryWindow::nextInSeries(const QString &path) const
{
    // Asks the index and not the model, so the answer does not depend on the filter, the sort or
    // the grouping on screen.
    const std::optional<LibraryBook> next = NextInSeries(m_index->sameSeries(path), path);
    return next ? next->path : QString();
}
