/*
 * Builds one checkable entry per row of ReadingOptionTable() and translates between the ticks and
 * a ReadingSettings value. The ticks are the only state: settings() reads them, setSettings()
 * writes them quietly, and a click passes through changed(). Which entries are greyed follows from
 * the continuous pages tick alone.
 */
#include "gui/present/readingmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSignalBlocker>

ReadingMenu::ReadingMenu(QWidget *owner)
    : QObject(owner), m_actions(size_t(ReadingOption::Count_), nullptr)
{
    m_menu = new QMenu(tr("&Reading"), owner);
    m_menu->setObjectName(QStringLiteral("popReading"));
    for (const ReadingOptionInfo &row : ReadingOptionTable()) {
        QAction *a = m_menu->addAction(tr(row.caption));
        a->setCheckable(true);
        a->setObjectName(QLatin1String(row.key));
        // Indexed by the option's value, not by row order, so the table may list its rows in
        // another order than the enum.
        m_actions[size_t(row.option)] = a;
        const ReadingOption option = row.option;
        // A fit that the group unticks is not triggered, so changed() tells only of the entry
        // clicked.
        connect(a, &QAction::triggered, this, [this, option](bool on) { emit changed(option, on); });
    }
    // The two fits exclude each other; neither is a choice too.
    auto *fits = new QActionGroup(this);
    fits->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    fits->addAction(action(ReadingOption::FitPage));
    fits->addAction(action(ReadingOption::FitWidth));
    // Pages one under another leave no room for pairs, and the gap has a
    // meaning only then: each entry is greyed while it does nothing.
    connect(action(ReadingOption::ContinuousPages), &QAction::toggled, this,
            [this] { greyUnused(); });
    greyUnused();
}

void ReadingMenu::greyUnused()
{
    const bool continuous = action(ReadingOption::ContinuousPages)->isChecked();
    action(ReadingOption::TwoPages)->setEnabled(!continuous);
    action(ReadingOption::PageGap)->setEnabled(continuous);
}

QAction *ReadingMenu::action(ReadingOption option) const
{
    return m_actions.at(size_t(option));
}

// A greyed entry keeps its tick and is still reported here.
ReadingSettings ReadingMenu::settings() const
{
    ReadingSettings s;
    for (const ReadingOptionInfo &row : ReadingOptionTable())
        s.set(row.option, action(row.option)->isChecked());
    return s;
}

void ReadingMenu::setSettings(const ReadingSettings &settings)
{
    for (const ReadingOptionInfo &row : ReadingOptionTable()) {
        const QSignalBlocker quiet(action(row.option));
        action(row.option)->setChecked(settings.on(row.option));
    }
    // The blocked toggled signal would have done this.
    greyUnused();
}
