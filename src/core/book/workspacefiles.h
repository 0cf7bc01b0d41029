#pragma once

#include <QString>
#include <QStringList>

// Every file below `folder`, links not followed. An open that ends before its
// pages are collected lists what it wrote this way, so the next open deletes
// those files like any extracted file instead of taking them for its pages.
QStringList FilesBelow(const QString &folder);
