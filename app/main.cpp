/*
 * Registers the program's windows first, then runs Main and returns its status.
 */
#include "app/windows/ProgramWindows.h"
#include "core/startup/Main.h"
#include "shell/windows/ShellStartup.h"

int main(int argc, char** argv)
{
    registerProgramWindows();
    return Main(argc, argv, ShellStartupWindows());
}
