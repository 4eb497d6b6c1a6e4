/*
 * Stores the command line for proc_next_param, runs the program, returns 0.
 */
#include "platform/platform.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    platform_set_command_line(argc, argv);
    RunProgram();
    return 0;
}
