// Ini files as the settings and the bookmark files read them: the input is
// the file. It is read as a bookmark, its first section and key are read,
// then a value is written and saved, and the saved file must give back that
// value and the bookmark's other field as before.
#include "sandbox.h"

#include "core/aids/bookmarkfile.h"
#include "core/base/inifile.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "*** %s: %s\n", what, qPrintable(detail));
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Sandbox box;
    box.begin();
    const QString path = box.work() + QStringLiteral("/book.bmk");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)
            || f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            Fail("cannot write", path);
    }
    const Bookmark before = ReadBookmark(path);
    {
        IniFile ini(path);
        (void)ini.readString(QStringLiteral("Settings"), QStringLiteral("Folder"));
        (void)ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Scale"), 7);
        const QString value = QStringLiteral("page %1").arg(size);
        if (ini.writeString(QStringLiteral("BookMark"), QStringLiteral("Index"), value)) {
            if (ini.readString(QStringLiteral("bookmark"), QStringLiteral("INDEX")) != value)
                Fail("a written value does not read back", value);
            if (!ini.save())
                Fail("cannot save", ini.errorString());
            const IniFile again(path);
            if (again.readString(QStringLiteral("Bookmark"), QStringLiteral("Index")) != value)
                Fail("a saved value does not read back", QString::fromUtf8(again.toBytes()));
            const Bookmark after = ReadBookmark(path);
            if (after.Filename != before.Filename)
                Fail("saving changed another value", after.Filename);
        }
    }
    box.end();
    return 0;
}
