#pragma once
// The machining order: the order grid `frmord`, which writes NAME.ORD, SEQUENCE.ORD and the project
// file. Generation and simulation run it first and stop when it sets `Annulation`: on "&Annuler", or
// when an order file or the project file could not be written. Called with `Annulation` set, it
// clears the flag and shows nothing.
namespace quelor {

struct Contexte;

void OrdonneCycles(Contexte& ctx);

}  // namespace quelor
