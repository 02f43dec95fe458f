#pragma once
// The desktop programs that the settings name when the user has chosen none.
#include <span>
#include <string>
#include <string_view>

namespace quelor {

// Plain text editors of the common desktops, in the order they are tried.
inline constexpr const char* kEditeursTexte[] = {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad",
                                                 "pluma", "xed", "featherpad", "leafpad"};
// Image editors, in the same spirit.
inline constexpr const char* kEditeursImages[] = {"gimp", "pinta", "krita", "kolourpaint", "mtpaint"};

// The full path of the first of `noms` found as an executable file in a folder of `chemins` (the
// search path: folders separated by ":", looked through in order), or the empty text when none is
// installed. Empty and relative folders are passed over: a program is never taken from whatever
// folder is current.
std::string PremierProgrammeInstalle(std::span<const char* const> noms, std::string_view chemins);

}  // namespace quelor
