// Writes the screens the tests expect (Bildschirme.h) for the browser tests:
// each as the sorted ids of the elements it shows.
// Usage: bildschirme_schreiben <bildschirme.mjs>

#include "Bildschirme.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace
{

std::string Liste(const Elemente& elemente)
{
    std::vector<std::string> namen;
    for (Element e : elemente)
        namen.push_back(std::string("'") + Zeile(e).name + "'");
    std::sort(namen.begin(), namen.end());
    std::string aus;
    for (const std::string& n : namen)
        aus += (aus.empty() ? "" : ", ") + n;
    return "Object.freeze([" + aus + "])";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "Aufruf: bildschirme_schreiben <bildschirme.mjs>\n";
        return 2;
    }
    std::ofstream datei(argv[1], std::ios::binary);
    datei << "// The screens the tests expect, from tests/Bildschirme.h by bildschirme_schreiben.\n"
          << "export const Startbildschirm = " << Liste(Startbildschirm) << ";\n"
          << "export const Aufgabenbildschirm = (zehnerblock) => (zehnerblock ? "
          << Liste(Aufgabenbildschirm(true)) << " : " << Liste(Aufgabenbildschirm(false)) << ");\n"
          << "export const Belohnungsbildschirm = " << Liste(Belohnungsbildschirm) << ";\n";
    return datei.flush() ? 0 : 1;
}
