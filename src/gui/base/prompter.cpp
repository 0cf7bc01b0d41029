#include "gui/base/prompter.h"

#include "core/base/apptitle.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

QString MessageBoxTitle()
{
    const QString title = ApplicationTitle();
    return title.isEmpty() ? ProgramName() : title;
}

namespace {

int RunBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
           QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, MessageBoxTitle(), text, buttons, parent);
    box.setDefaultButton(QMessageBox::Ok);
    // A box sized to a short text would have its title cut short by the
    // window manager; a row of empty room keeps the title whole.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(TitleRoom(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box.exec();
}

} // namespace

int TitleRoom(const QWidget &window)
{
    // The title in a slightly larger, bold font, plus the window manager's
    // icon and buttons beside it; never wider than most of the screen.
    QFont font = window.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    const int wanted = QFontMetrics(font).horizontalAdvance(window.windowTitle()) + 160;
    const QScreen *screen = window.screen();
    const int most = screen ? screen->availableGeometry().width() * 4 / 5 : 1000;
    return qMin(wanted, most);
}

void WidgetPrompter::showMessage(QWidget *parent, const QString &text)
{
    RunBox(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void WidgetPrompter::showError(QWidget *parent, const QString &text)
{
    RunBox(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

bool WidgetPrompter::askOkCancel(QWidget *parent, const QString &text)
{
    return RunBox(parent, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

namespace {

// An open dialog of ours: 563 x 447, starting in the folder of what was
// last opened in this run with it selected, or in the home folder.
void PrepareOpenDialog(QFileDialog &dlg, const QString &lastOpened)
{
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.resize(563, 447);
    if (lastOpened.isEmpty()) {
        dlg.setDirectory(QDir::homePath());
    } else {
        const QFileInfo last(lastOpened);
        dlg.setDirectory(last.absolutePath());
        dlg.selectFile(last.fileName());
    }
    // At that size the side bar and the name column leave the others cut
    // short: the side bar gets only what it needs, the size and date
    // columns fit their contents and the name takes the rest. The type
    // column goes: the filter and the extension already say it, and the
    // long descriptions of book types would squeeze the names.
    if (auto *sides = dlg.findChild<QSplitter *>(QStringLiteral("splitter")))
        sides->setSizes({110, dlg.width() - 110});
    if (auto *list = dlg.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        header->hideSection(2);
    }
}

} // namespace

QString WidgetPrompter::chooseOpenFile(QWidget *parent, const QString &lastOpened,
                                      const QStringList &descriptions, const QStringList &patterns)
{
    QFileDialog dlg(parent);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilters(descriptions);
    PrepareOpenDialog(dlg, lastOpened);
    // The descriptions are shown as they are; what a group matches is its
    // pattern list, set on the dialog's model after the dialog set its own.
    auto *model = dlg.findChild<QFileSystemModel *>();
    auto usePatterns = [&](const QString &description) {
        const qsizetype i = descriptions.indexOf(description);
        if (model && i >= 0 && i < patterns.size())
            model->setNameFilters(patterns.at(i).split(QLatin1Char(';')));
    };
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, usePatterns);
    if (!descriptions.isEmpty()) {
        dlg.selectNameFilter(descriptions.first());
        usePatterns(descriptions.first());
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

QString WidgetPrompter::chooseFolder(QWidget *parent, const QString &lastOpened)
{
    QFileDialog dlg(parent);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    PrepareOpenDialog(dlg, lastOpened);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

void HookedPrompter::runBefore() const
{
    if (m_before)
        m_before();
}

void HookedPrompter::showMessage(QWidget *parent, const QString &text)
{
    runBefore();
    m_inner.showMessage(parent, text);
}

void HookedPrompter::showError(QWidget *parent, const QString &text)
{
    runBefore();
    m_inner.showError(parent, text);
}

bool HookedPrompter::askOkCancel(QWidget *parent, const QString &text)
{
    runBefore();
    return m_inner.askOkCancel(parent, text);
}

QString HookedPrompter::chooseOpenFile(QWidget *parent, const QString &lastOpened,
                                       const QStringList &descriptions, const QStringList &patterns)
{
    runBefore();
    return m_inner.chooseOpenFile(parent, lastOpened, descriptions, patterns);
}

QString HookedPrompter::chooseFolder(QWidget *parent, const QString &lastOpened)
{
    runBefore();
    return m_inner.chooseFolder(parent, lastOpened);
}

bool HookedPrompter::askText(QWidget *parent, const QString &label, QString *text)
{
    runBefore();
    return m_inner.askText(parent, label, text);
}

bool HookedPrompter::askNumber(QWidget *parent, const QString &label, int min, int max, int *value)
{
    runBefore();
    return m_inner.askNumber(parent, label, min, max, value);
}

bool HookedPrompter::askColour(QWidget *parent, const QString &title, QColor *colour)
{
    runBefore();
    return m_inner.askColour(parent, title, colour);
}

bool Prompter::askText(QWidget *, const QString &, QString *)
{
    return false;
}

bool Prompter::askPassword(QWidget *, const QString &, QString *)
{
    return false;
}

bool HookedPrompter::askPassword(QWidget *parent, const QString &label, QString *password)
{
    runBefore();
    return m_inner.askPassword(parent, label, password);
}

bool WidgetPrompter::askPassword(QWidget *parent, const QString &label, QString *password)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent, MessageBoxTitle(), label, QLineEdit::Password, {}, &ok);
    if (ok)
        *password = answer;
    return ok;
}

bool Prompter::askNumber(QWidget *, const QString &, int, int, int *)
{
    return false;
}

bool Prompter::askColour(QWidget *, const QString &, QColor *)
{
    return false;
}

bool WidgetPrompter::askColour(QWidget *parent, const QString &title, QColor *colour)
{
    const QColor answer = QColorDialog::getColor(*colour, parent, title);
    // An invalid colour is the dialog's cancel.
    if (!answer.isValid())
        return false;
    *colour = answer;
    return true;
}

bool WidgetPrompter::askText(QWidget *parent, const QString &label, QString *text)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent, MessageBoxTitle(), label, QLineEdit::Normal, *text, &ok);
    if (ok)
        *text = answer;
    return ok;
}

bool WidgetPrompter::askNumber(QWidget *parent, const QString &label, int min, int max, int *value)
{
    bool ok = false;
    const int answer = QInputDialog::getInt(parent, MessageBoxTitle(), label,
                                            qBound(min, *value, max), min, max, 1, &ok);
    if (ok)
        *value = answer;
    return ok;
}
