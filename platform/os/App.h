#pragma once

#include <QString>

namespace os {

// What the program knows of itself: its folder, name and version.
struct VersionData {
    QString productName;  // may be empty: the executable's name stands in
    int major = 0;
    int minor = 0;
    int revision = 0;
};

class App {
public:
    // The folder the program file lies in, without a trailing separator.
    static QString Path();
    // The program file's name without folder or extension.
    static QString EXEName();
    static QString ProductName();
    // The product name, or the executable's name when that is empty.
    static QString Title();
    static int Major();
    static int Minor();
    static int Revision();
    // "major.revision": the minor number is not shown (2, 0, 61 gives "2.61").
    static QString VersionText();
    // The text after the program's name on the command line, words joined
    // by single blanks.
    static QString Command();

    // Version data of this build; tests may replace it.
    static VersionData versionData();
    static void setVersionData(const VersionData& data);
    // For tests and for a program folder other than the binary's (the
    // build tree): replaces Path().
    static void setPath(const QString& path);
};

// Makes `folder` the current folder; false when it cannot.
bool SetCurrentFolder(const QString& folder);
QString CurrentFolder();

}  // namespace os
