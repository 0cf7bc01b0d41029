#pragma once

#include <QString>

// The floor of a PDF book: MuPDF alone, with nothing of the reader. Every
// page's stored JPEG written as it is (a page without one drawn at its
// picture's resolution and written as PNG), or, with `firstPageAs`, page 1
// alone written under that name. False when the engine fails.
bool PdfExtract(const QString &book, const QString &dir, const QString &firstPageAs = {});
