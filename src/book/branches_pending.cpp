// Branches whose back-end is not built in yet. HasBackEnd() answers false for
// their kinds, so OpenBook refuses such books before reaching these.
#include "book/bookopener.h"

void BookOpener::runRarBranch(const QString &) {}
void BookOpener::run7zBranch(const QString &) {}
