// Prints the stored form (the salted hash) of the password read from
// standard input, so the set-up script can create the first administrator
// without the password ever appearing on a command line.
#include "shell/HashCode.h"
#include "platform/vb/Error.h"

#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    try {
        const QString hash = HashPassword(QString::fromStdString(line));
        if (hash.isEmpty()) {
            std::fprintf(stderr, "The password is empty.\n");
            return 1;
        }
        std::printf("%s\n", qPrintable(hash));
        return 0;
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
