#include "core/base/statefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace {
// Far beyond any list we write (the reading places of a few hundred
// thousand books); a larger file is not ours.
constexpr qint64 kMaxStateFile = 64 * 1024 * 1024;
} // namespace

QJsonArray ReadStateList(const QString &file)
{
    QFile in(file);
    if (in.size() > kMaxStateFile || !in.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll());
    return doc.isArray() ? doc.array() : QJsonArray();
}

bool WriteStateList(const QString &file, const QJsonArray &list)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QJsonDocument(list).toJson(QJsonDocument::Indented));
    return out.commit();
}
