#pragma once
// The kinds of the program's own files, named in French as the file dialogs show them.
#include <string>
#include <string_view>

namespace quelor {

// The kind of a file by the extension of its name (a path gives its last part), in any case ("Programme CN" for ARBRE.iso);
// empty for a file that is none of the program's.
std::string TypeFichierQuelor(std::string_view nom);

}  // namespace quelor
