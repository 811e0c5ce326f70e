#pragma once

#include <QString>

namespace vb {
class Error;
}

namespace os {

// Why a file could not be written, as far as the user can act on it.
enum class WriteFailureReason {
    None,          // the error is no failed write of a file
    NoPermission,  // the folder (or the file) may not be written
    FolderMissing, // the folder is not there (or a part of its path is a file)
    DiskFull,
    Other,
};

// The reason of a system call that failed with errno `code`.
WriteFailureReason WriteFailureReasonOf(int code);

// Raises the run time's error of a file that could not be written: 70 (not
// allowed), 76 (the folder is missing), 61 (the disk is full) or 75 (any
// other), its description "<the error's own words>: <path> (<detail>)",
// the system's reason as `detail`. Those words are for the trace; what the
// user reads is WriteFailureText.
[[noreturn]] void RaiseWriteFailure(int code, const QString& path);
[[noreturn]] void RaiseWriteFailure(WriteFailureReason reason, const QString& path, const QString& detail);

// What a raised error tells of a failed write: the reason and the file.
// Read from the description, whatever number the error was raised again
// under; reason None for any other error.
struct WriteFailure {
    WriteFailureReason reason = WriteFailureReason::None;
    QString path;
};
WriteFailure WriteFailureOf(const vb::Error& error);

// The Thai sentence the user reads of a failed write: which file was not
// written, why, that nothing was made or changed under its name, and what
// to do. Empty when the error is no failed write.
QString WriteFailureText(const vb::Error& error);

}  // namespace os
