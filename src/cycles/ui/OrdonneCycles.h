#pragma once
// The machining order: the order grid `frmord`, which writes NAME.ORD, SEQUENCE.ORD and the project
// file. Generation and simulation run it first and stop when it sets `Annulation`.
namespace quelor {

struct Contexte;

void OrdonneCycles(Contexte& ctx);

}  // namespace quelor
