#pragma once

#include <QString>
#include <stdexcept>

// An error with a text meant for the user. Readers of our own formats and the
// page list raise it; the command that started the work shows its text in the
// application's error report.
class VumoError : public std::runtime_error {
public:
    explicit VumoError(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
