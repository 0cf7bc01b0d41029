#pragma once

#include <QString>

// The kinds of book file, told by the upper-cased extension.
enum class BookKind { Zip, Rar, SevenZip, Cbv, Zlb, Shc, Cab, Unknown };

// ".CBZ"/".ZIP", ".CBR"/".RAR", ".CB7"/".7Z", ".CBV"/".VUMO", ".ILIB", ".WES",
// ".CBC"/".CAB"; anything else is Unknown.
BookKind BookKindOf(const QString &path);
