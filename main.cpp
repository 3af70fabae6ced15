#include "Fehlerbox.h"
#include "Start.h"

int main(int argc, char* argv[])
{
    TAnwendung Application(argc, argv);
    return Morvelin_ausfuehren();
}
