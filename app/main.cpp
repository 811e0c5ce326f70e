#include "core/startup/sysGlobal.h"
#include "shell/ShellStartup.h"

int main(int argc, char** argv)
{
    return Main(argc, argv, ShellStartupWindows());
}
