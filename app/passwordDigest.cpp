// Prints the stored form (the salted hash) of the password read from
// standard input, so the set-up script can create the first administrator
// without the password ever appearing on a command line.
//
//   kestrova-digest           the hash, or a message and status 1
//   kestrova-digest --check   nothing, or the same message and status 1
//
// A password the login box could not take is refused: one longer than it
// takes, or one with a character outside code page 874.
#include "shell/passwords/HashCode.h"
#include "shell/passwords/PasswordRefusal.h"
#include "platform/vb/Error.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const bool checkOnly = argc == 2 && std::strcmp(argv[1], "--check") == 0;
    if (argc > 2 || (argc == 2 && !checkOnly)) {
        std::fprintf(stderr, "usage: kestrova-digest [--check] < password\n");
        return 2;
    }
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const QString password = QString::fromStdString(line);
    if (const QString refusal = PasswordRefusal(password); !refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        return 1;
    }
    if (checkOnly)
        return 0;
    try {
        std::printf("%s\n", qPrintable(HashPassword(password)));
        return 0;
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
