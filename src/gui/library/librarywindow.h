#pragma once

#include "core/library/libraryscanner.h"
#include "core/pages/bookoptions.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>

class CoverLoader;
class LibraryIndex;
class LibraryModel;
class Prompter;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
struct LibraryRecord;

// The library window ("Vumo - Library"): the covers of the books under the
// added folders in a grid, grouped and sorted, a search field that filters
// as the user types, a details pane, and the commands (Add Folder, Rescan,
// the read marks, Forget Missing Books). Scans run on a thread of their own
// against their own connection to the index, so the window stays live; the
// added folders and the folders under them are watched while it is open. Opening a book is told by
// openBook; the reader does the open.
class LibraryWindow : public QWidget {
    Q_OBJECT
public:
    // At most this many folders are watched.
    static constexpr int kMaxWatched = 4096;

    struct Parts {
        Prompter *prompter = nullptr;
        QString indexFile;        // LibraryIndex::DefaultFile() in the reader
        QString placesFile;       // Resume Books' places
        QString coverCache;       // folder of the covers' thumbnail cache
        QString thumbnailer;      // vumo-thumbnailer, for covers of other kinds
        std::function<BookOptions()> options;   // the reading options in force
    };
    explicit LibraryWindow(Parts parts, QWidget *parent = nullptr);
    ~LibraryWindow() override;

    // Reads the index again (after the reader left a book, a scan).
    void reload();
    void rescan();
    bool scanning() const { return m_scan.isRunning(); }
    // The book after `path` in its series, "" when none.
    QString nextInSeries(const QString &path) const;

    LibraryModel &model() { return *m_model; }
    QListView *grid() const { return m_grid; }
    QLineEdit *searchField() const { return m_search; }
    QLabel *details() const { return m_details; }
    QLabel *countLabel() const { return m_count; }
    CoverLoader &covers() const { return *m_covers; }
    QFileSystemWatcher *watcher() const { return m_watcher; }

signals:
    void openBook(const QString &path, bool rightToLeft);
    void scanFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void addFolder();
    void markRead(bool read);
    void forgetMissing();
    void openCurrent();
    void showDetails();
    void scanEnded();
    // Watches the added folders and `found` under them (FoldersToWatch()).
    void watchFolders(const QStringList &found = {});
    const LibraryRecord *current() const;

    Parts m_parts;
    std::unique_ptr<LibraryIndex> m_index;
    LibraryModel *m_model = nullptr;
    CoverLoader *m_covers = nullptr;
    QListView *m_grid = nullptr;
    QLineEdit *m_search = nullptr;
    QComboBox *m_group = nullptr;
    QComboBox *m_sort = nullptr;
    QLabel *m_details = nullptr;
    QLabel *m_count = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_rescan = nullptr;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer m_watchDelay;
    QFutureWatcher<ScanCounts> m_scan;
    std::shared_ptr<std::atomic<bool>> m_stop;
    bool m_rescanAgain = false;
};
