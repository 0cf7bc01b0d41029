#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's opener of files and web pages: install it with
// QDesktopServices::setUrlHandler(scheme, &recorder, "open"); it keeps every
// address the reader asks to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};
