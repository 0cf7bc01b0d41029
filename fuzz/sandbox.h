#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// The folder layout every fuzz target extracts into, and the checks run after
// every input:
//
//   ROOT/x.jpg            sentinel files, one per level, named like the
//   ROOT/a/x.jpg          files hostile entries try to write ("../x.jpg")
//   ROOT/a/b/x.jpg
//   ROOT/a/b/<book>       the input, written here by the target
//   ROOT/a/b/work/        a fresh, empty folder per input: the destination
//
// The current folder is ROOT/a, so a write relative to it shows up too.
// After the input ROOT must list exactly what it listed before (names, kinds,
// sizes and times, work/ aside), and work/ may hold only real folders and
// regular files with a single link, each at a path shorter than PATH_MAX. Any
// difference aborts with the reason, which makes libFuzzer keep the input as
// a crash. work/ is checked and removed folder by folder relative to the one
// above, so nothing an input made can stop the clean-up and hide the next.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

    const QString &root() const { return m_root; }
    // The folder beside the destination, where inputs are written as books.
    const QString &nest() const { return m_nest; }
    const QString &work() const { return m_work; }

    // Writes `bytes` as nest()/name and returns its path.
    QString put(const QString &name, const QByteArray &bytes);
    QString put(const QString &name, const uint8_t *data, size_t size);

    // Makes an empty work/ and takes the picture of everything outside it.
    // Call after writing the input files.
    void begin();
    // Checks, then removes work/ and every file put() wrote.
    void end();

private:
    QByteArray listing() const;

    QString m_root, m_nest, m_work;
    QByteArray m_before;
    QStringList m_put;
};

// Runs a QCoreApplication for the targets that need one (the process client,
// the scanner's event pump). Call from LLVMFuzzerInitialize.
void StartFuzzApplication(int *argc, char ***argv);
