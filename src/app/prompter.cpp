/*
 * Puts the reader's messages and questions on screen as modal Qt dialogs. Each call runs a nested
 * event loop and returns once the user has answered, so timers and other events still run
 * meanwhile. Nothing is kept between calls.
 */
#include "app/prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>

void WidgetPrompter::showMessage(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

void WidgetPrompter::showError(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

bool WidgetPrompter::askOkCancel(QWidget *parent, const QString &text)
{
    // Escape or closing the box counts as Cancel, so it gives false; Enter takes OK.
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                 QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

QString WidgetPrompter::chooseOpenFile(QWidget *parent, const QStringList &descriptions,
                                      const QStringList &patterns)
{
    QFileDialog dlg(parent);
    // Only Qt's own dialog has the file system model looked up below.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilters(descriptions);
    dlg.resize(563, 447);
    // The descriptions are shown as they are; what a group matches is its
    // pattern list, set on the dialog's model after the dialog set its own.
    auto *model = dlg.findChild<QFileSystemModel *>();
    // Pairs the lists by position: "*.a;*.b" at index 1 serves the second description. A
    // description without a pattern entry leaves the model's filters alone.
    auto usePatterns = [&](const QString &description) {
        const qsizetype i = descriptions.indexOf(description);
        if (model && i >= 0 && i < patterns.size())
            model->setNameFilters(patterns.at(i).split(QLatin1Char(';')));
    };
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, usePatterns);
    if (!descriptions.isEmpty()) {
        dlg.selectNameFilter(descriptions.first());
        // Selecting a filter from code does not emit filterSelected, so the first group's patterns
        // are applied by hand.
        usePatterns(descriptions.first());
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

QString WidgetPrompter::chooseFolder(QWidget *parent)
{
    return QFileDialog::getExistingDirectory(parent, QString(), QString(),
                                             QFileDialog::ShowDirsOnly);
}
