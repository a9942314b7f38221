// The desktop program's entry point.
#include "gui/app/Program.h"

int main(int argc, char *argv[])
{
    return tarvo::runApplication(argc, argv);
}
