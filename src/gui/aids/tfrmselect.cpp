#include "gui/aids/tfrmselect.h"

#include "core/aids/bookmarkfile.h"
#include "gui/base/prompter.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TfrmSelect::TfrmSelect(QWidget *owner, Prompter &prompter, const QString &programFile)
    : QDialog(owner), m_prompter(prompter), m_programFile(programFile)
{
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(tr("Select Bookmarks To Delete"));
    setFixedSize(370, 369);

    lbBooks = new QListWidget(this);
    lbBooks->setObjectName(QStringLiteral("lbBooks"));
    lbBooks->setGeometry(0, 0, 370, 344);
    lbBooks->setFrameShape(QFrame::NoFrame);
    // Click selects one, Ctrl+click adds or removes, Shift+click a range.
    lbBooks->setSelectionMode(QAbstractItemView::ExtendedSelection);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 344, 370, 25);
    Label1 = new QLabel(tr("Press CTRL to multi select items"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(2, 6);
    Label1->adjustSize();
    Button1 = new QPushButton(tr("&Delete"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(216, 0, 75, 25);
    Button2 = new QPushButton(tr("&Cancel"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(292, 0, 75, 25);
    // Neither is a default button: Enter does nothing special here.
    for (QPushButton *b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(Button1, &QPushButton::clicked, this, &TfrmSelect::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmSelect::Button2Click);

    FormCreate();
}

void TfrmSelect::FormCreate()
{
    FBookmarkFiles = FindBookmarkFiles(sysBookmarks, BookmarkFolders(m_programFile));
    for (const QString &path : FBookmarkFiles)
        lbBooks->addItem(BookmarkCaption(path));
}

void TfrmSelect::Button1Click()
{
    int deleted = 0;
    const QStringList folders = BookmarkFolders(m_programFile);
    for (int k = 0; k < lbBooks->count(); ++k) {
        if (!lbBooks->item(k)->isSelected())
            continue;
        // The name of the file the scan found, not one rebuilt from the
        // caption: on a case-sensitive file system "Hero.BMK" is not
        // "Hero.bmk". A bookmark of that name beside the program goes from
        // the list with it; only bookmarks that are really gone afterwards
        // are counted.
        if (DeleteBookmark(QFileInfo(FBookmarkFiles.at(k)).fileName(), folders))
            ++deleted;
    }
    m_prompter.showMessage(this, tr("%1 files deleted.").arg(deleted));
    accept();
}

void TfrmSelect::Button2Click()
{
    reject();
}

void TfrmSelect::keyPressEvent(QKeyEvent *event)
{
    // Neither button is the cancel button: Escape does not close the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
