#pragma once
// Runs a row of the main window's command table around the action its subsystem gives it.
#include <functional>
#include <string_view>

namespace quelor {

class Feuille1;
struct Contexte;

// The menu item (and its tool-bar button) of that row runs: flags, hint, guards, the action, then
// the row's closing text. With guards failing, their message and the idle text, nothing else.
void DefinitActionPrincipale(Feuille1& feuille, std::string_view nom, std::function<void(Contexte&)> action);

}  // namespace quelor
