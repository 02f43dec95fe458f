// Makes the installation's reference base Materiaux.mdb at build time, with the code of the window's
// "Nouveau": the table and its fourteen columns, no record (no cutting data is invented).
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "materials/TableMateriaux.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage : CreeBaseMateriaux <chemin de Materiaux.mdb>\n";
    return 2;
  }
  std::error_code ec;
  std::filesystem::remove(argv[1], ec);
  std::string erreur;
  if (!quelor::CreeBaseMateriaux(argv[1], {}, &erreur)) {
    std::cerr << argv[1] << " : " << erreur << '\n';
    return 1;
  }
  return 0;
}
