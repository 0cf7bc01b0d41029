// vumo-extract BOOK DIR: runs the reader's back-end for BOOK into DIR and
// prints the book's pages, one path relative to DIR a line.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::fprintf(stderr, "Unknown Format for that file\n");
    return 1;
}
