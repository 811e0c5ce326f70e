#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace os {

// The new content of a file, written beside it under a temporary name and
// put in its place whole by one rename: until commit() the file keeps what
// it held, and a write that fails (a full disk) leaves it so and leaves no
// temporary file behind. The new file has `mode` from its first byte,
// whatever the process's file mask (its owner's alone unless asked
// otherwise). A name that is a symbolic link is replaced, link and all,
// never the file it points at.
//
// Failures raise the run time's errors: 76 (the folder is missing),
// 70 (not allowed), 61 (the disk is full), 75 (any other), each naming the
// file and the system's reason (RaiseWriteFailure).
class ReplacementFile {
public:
    static constexpr mode_t OwnerOnly = 0600;

    explicit ReplacementFile(const QString& path, mode_t mode = OwnerOnly);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void write(const char* data, qint64 size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
    // Puts the content on the disk and in place of the file.
    void commit();

    // The error a failed system call of this file raises (errno `code`).
    [[noreturn]] static void raiseFor(int code, const QString& path);

private:
    void discard();

    QString m_path;
    QByteArray m_temporary;
    int m_fd = -1;
};

}  // namespace os
