/*
 * Hands a file or address to the desktop and turns its numeric answer into a return value or a
 * recorded run-time error. ShellOpen passes answers above 32 straight back. Lower ones get their
 * wording from ShellResultText and are raised inside vb::TryStep, so the caller sees only 0 and
 * finds the reason in the recorded error.
 */
#include "core/desktop/ShellExe.h"

#include "platform/os/Desktop.h"
#include "platform/vb/Error.h"

// The table has gaps, and a code without an entry still gets a text: 9 gives "Error Number: 9".
// Success answers are not filtered out here, so 33 would give "Error Number: 33".
QString ShellResultText(qint32 result)
{
    switch (result) {
    case 0: return QStringLiteral("Insufficient memory or executable file was corrupt.");
    case 2: return QStringLiteral("File not found.");
    case 3: return QStringLiteral("Invalid path.");
    case 5: return QStringLiteral("Sharing or network-protection error. Access denied.");
    case 6: return QStringLiteral("Library required separate data segments for each task.");
    case 8: return QStringLiteral("There was insufficient memory to start the application.");
    case 10: return QStringLiteral("Invalid Windows version.");
    case 11: return QStringLiteral("Executable file was invalid. Either it was not a Windows application or there was an error in the .EXE image.");
    case 12: return QStringLiteral("Application was designed for a different operating system.");
    case 13: return QStringLiteral("Application was designed for MS-DOS 4.0.");
    case 14: return QStringLiteral("Is an unknown executable file type.");
    case 15: return QStringLiteral("Protected memory mode problem. Real-mode application developed for an earlier version of Windows.");
    case 16: return QStringLiteral("Invalid use of data segments (not marked read-only) when loading a second instance.");
    case 19: return QStringLiteral("Is a compressed executable file. The file must be decompressed before it can be loaded.");
    case 20: return QStringLiteral("Invalid DLL. One of the DLLs required to run this application was corrupt.");
    case 21: return QStringLiteral("Application requires Microsoft Windows 32-bit extensions.");
    case 26: return QStringLiteral("A sharing violation occurred.");
    case 27: return QStringLiteral("File name association is incomplete or invalid.");
    case 28: return QStringLiteral("The DDE transaction timed out.");
    case 29: return QStringLiteral("The DDE transaction failed.");
    case 30: return QStringLiteral("The DDE transaction failed because other transactions were being processed.");
    case 31: return QStringLiteral("There is no application associated with that file type.");
    case 32: return QStringLiteral("The specified dynamic-link library was not found.");
    default: return QStringLiteral("Error Number: ") + QString::number(result);
    }
}

// The three unnamed parameters have no effect: window mode, parameters and folder are not passed
// on.
qint32 ShellOpen(const QString& fileOrAddress, qint32, const QString&, const QString&)
{
    // Stays 0 unless the success branch below sets it.
    qint32 result = 0;
    vb::TryStep([&] {
        const qint32 answer = os::OpenWithDesktop(fileOrAddress);
        // 32 itself is a failure with its own text; 33 is the lowest answer returned.
        if (answer > 32) {
            // The return after this leaves only the lambda; ShellOpen still goes on to its own
            // return.
            result = answer;
            return;
        }
        vb::Raise(vb::ErrNo::ShellOpenFailed, ShellResultText(answer), QStringLiteral("ShellOpen"));
    });
    return result;
}
