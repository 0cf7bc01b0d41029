/*
 * Edits a private copy of all commands' keys, m_keys, and shows it as a list of commands beside a
 * field that captures a key. The handlers of Change, Add, Clear and Restore Defaults alter m_keys,
 * then refresh the keys column, the clash note and the enabled buttons, in that order. Rows and
 * m_keys are tied together by the command's name, never by its visible text. The caller reads the
 * result with keys(); Cancel needs no undo, since the CommandKeys object is only read.
 */
#include "gui/present/shortcutsdialog.h"

#include "gui/base/commandkeys.h"
#include "gui/base/keycapture.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Joins the keys as the platform writes them, for display only; no keys give an empty cell.
QString KeysShown(const QList<QKeySequence> &keys)
{
    QStringList texts;
    for (const QKeySequence &key : keys)
        texts << key.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

} // namespace

// m_keys is a copy to edit, but m_commands is kept as a reference, so the CommandKeys object must
// outlive the dialog.
ShortcutsDialog::ShortcutsDialog(const CommandKeys &commands, QWidget *parent)
    : QDialog(parent), m_commands(commands), m_keys(commands.allKeys())
{
    setObjectName(QStringLiteral("ShortcutsDialog"));
    setWindowTitle(tr("Keyboard Shortcuts"));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("commandList"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Command"), tr("Keys")});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setUniformRowHeights(true);
    for (const CommandKeys::Command &c : commands.commands()) {
        auto *item = new QTreeWidgetItem(m_list, {c.text, QString()});
        // The name travels with the row as hidden data; chosen() and showKeys() find the row's
        // keys through it.
        item->setData(0, Qt::UserRole, c.name);
    }
    showKeys();
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto *keyLabel = new QLabel(tr("&Key:"), this);
    m_capture = new KeyCapture(this);
    m_capture->setObjectName(QStringLiteral("keyCapture"));
    keyLabel->setBuddy(m_capture);
    m_change = new QPushButton(tr("C&hange"), this);
    m_change->setObjectName(QStringLiteral("changeKey"));
    m_add = new QPushButton(tr("&Add"), this);
    m_add->setObjectName(QStringLiteral("addKey"));
    m_clear = new QPushButton(tr("C&lear"), this);
    m_clear->setObjectName(QStringLiteral("clearKeys"));
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of these
    // instead of OK.
    for (QPushButton *b : {m_change, m_add, m_clear})
        b->setAutoDefault(false);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("keyNote"));
    m_note->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    buttons->setObjectName(QStringLiteral("buttons"));

    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(keyLabel);
    keyRow->addWidget(m_capture, 1);
    keyRow->addWidget(m_change);
    keyRow->addWidget(m_add);
    keyRow->addWidget(m_clear);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(keyRow);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    resize(520, 560);

    // Must run after each change of row, captured key or m_keys, because nothing else updates the
    // three buttons.
    const auto enable = [this] {
        const bool row = !chosen().isEmpty();
        const bool key = !m_capture->key().isEmpty();
        m_change->setEnabled(row && key);
        // Add is pointless for a key the command already has, but Change is not: with Ctrl+O and
        // F3 set and F3 captured, Change leaves F3 alone.
        m_add->setEnabled(row && key && !m_keys.value(chosen()).contains(m_capture->key()));
        m_clear->setEnabled(row && !m_keys.value(chosen()).isEmpty());
    };
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this, enable] {
        noteCaptured();
        enable();
    });
    connect(m_capture, &KeyCapture::captured, this, [this, enable] {
        noteCaptured();
        enable();
    });
    connect(m_change, &QPushButton::clicked, this, [this, enable] {
        give(true);
        enable();
    });
    connect(m_add, &QPushButton::clicked, this, [this, enable] {
        give(false);
        enable();
    });
    connect(m_clear, &QPushButton::clicked, this, [this, enable] {
        // Clear is enabled only with a row chosen, so the name is not empty here.
        m_keys[chosen()].clear();
        showKeys();
        noteCaptured();
        enable();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this, enable] {
                // Replaces the keys of each listed command without asking; Cancel still discards
                // this.
                for (const CommandKeys::Command &c : m_commands.commands())
                    m_keys[c.name] = c.defaults;
                showKeys();
                noteCaptured();
                enable();
            });
    m_list->setCurrentItem(m_list->topLevelItem(0));
    // Needed for an empty list, where no row change is signalled and the buttons must still start
    // out greyed.
    enable();
}

QString ShortcutsDialog::chosen() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// Falls back to the name itself when m_commands does not know the command, so messages have
// something to show.
QString ShortcutsDialog::textOf(const QString &name) const
{
    const CommandKeys::Command *c = m_commands.command(name);
    return c ? c->text : name;
}

void ShortcutsDialog::showKeys()
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(i);
        item->setText(1, KeysShown(m_keys.value(item->data(0, Qt::UserRole).toString())));
    }
}

// The chosen command's own keys do not count as a clash. With no key captured the loop does not
// run and the note is emptied.
void ShortcutsDialog::noteCaptured()
{
    const QKeySequence key = m_capture->key();
    QString holder;
    for (auto it = m_keys.cbegin(); it != m_keys.cend() && !key.isEmpty(); ++it)
        if (it.key() != chosen() && it.value().contains(key))
            holder = it.key();
    //: %1 is a key, %2 the command that has it
    const QString taken = tr("%1 is already the key of \"%2\".");
    // Both texts go in with a single arg() call, so a percent sign and digit in the first cannot
    // be taken for a placeholder.
    m_note->setText(holder.isEmpty()
                        ? QString()
                        : taken.arg(key.toString(QKeySequence::NativeText), textOf(holder)));
}

// Settles a clash before touching the chosen command, so a refusal leaves m_keys as it was.
// Example: F5 belongs to another command and the chosen one has F6. If the user agrees, the other
// loses F5; Change then leaves the chosen command with F5, Add with F6 and F5.
void ShortcutsDialog::give(bool replace)
{
    const QString name = chosen();
    const QKeySequence key = m_capture->key();
    if (name.isEmpty() || key.isEmpty())
        return;
    for (auto it = m_keys.begin(); it != m_keys.end(); ++it) {
        if (it.key() == name || !it.value().contains(key))
            continue;
        if (!takeFrom(it.key(), name, key))
            return;
        // Only the list inside the entry changes, not the map, so the iterator stays valid.
        it.value().removeAll(key);
        break;   // a key has one command at most
    }
    QList<QKeySequence> &own = m_keys[name];
    if (replace)
        own.clear();
    // Adding a key the command already has changes nothing, which keeps its list free of
    // duplicates.
    if (!own.contains(key))
        own << key;
    showKeys();
    noteCaptured();
}

// Waits in a modal box. Only a click on the chosen command's button returns true; Enter goes to
// the holder's button by default, and closing the box also leaves the key where it is.
bool ShortcutsDialog::takeFrom(const QString &holder, const QString &name, const QKeySequence &key)
{
    QMessageBox box(QMessageBox::Question, tr("Keyboard Shortcuts"),
                    //: %1 is a key, %2 the command that has it; the buttons name the two commands
                    tr("%1 is already the key of \"%2\". Which command keeps it?")
                        .arg(key.toString(QKeySequence::NativeText), textOf(holder)),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("keyClash"));
    QPushButton *theirs = box.addButton(textOf(holder), QMessageBox::RejectRole);
    QPushButton *ours = box.addButton(textOf(name), QMessageBox::AcceptRole);
    theirs->setObjectName(QStringLiteral("holderKeeps"));
    ours->setObjectName(QStringLiteral("commandTakes"));
    box.setDefaultButton(theirs);
    box.exec();
    return box.clickedButton() == ours;
}
