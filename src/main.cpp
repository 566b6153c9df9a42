/*
 * Hands the command line to Startup::main, whose result becomes the exit code.
 */
#include "startup/Startup.h"

int main(int argc, char* argv[])
{
    return Startup::main(argc, argv);
}
